#pragma once
#include <string>

namespace ads {

// Why a load failed: the network's code and its readable message.
struct AdError {
    int code = 0;
    std::string message;
};

}  // namespace ads
