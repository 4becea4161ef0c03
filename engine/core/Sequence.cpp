#include "engine/core/Sequence.h"

#include <cstdio>
#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // Game code throws nothing of its own; an escaping exception is a programming error.
    std::fputs("a timed sequence let an exception escape\n", stderr);
    std::terminate();
}

}  // namespace engine
