/*
 * Defines the nine text placements and the names that stand for them.
 */
#pragma once
#include <utility>

#include "engine/core/FieldTraits.h"

namespace engine {

// Where a text sits in its box: vertical position, then horizontal.
enum class TextAlignment {
    // The implicit values run row by row, three to a row: MiddleRight is 5, so 5 / 3 gives row 1
    // and 5 % 3 gives column 2.
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumNames<TextAlignment> {
    // A new enumerator needs its own pair here.
    static constexpr std::pair<TextAlignment, const char*> values[] = {
        {TextAlignment::UpperLeft, "UpperLeft"},     {TextAlignment::UpperCenter, "UpperCenter"},
        {TextAlignment::UpperRight, "UpperRight"},   {TextAlignment::MiddleLeft, "MiddleLeft"},
        {TextAlignment::MiddleCenter, "MiddleCenter"}, {TextAlignment::MiddleRight, "MiddleRight"},
        {TextAlignment::LowerLeft, "LowerLeft"},     {TextAlignment::LowerCenter, "LowerCenter"},
        {TextAlignment::LowerRight, "LowerRight"},
    };
};

}  // namespace engine
