// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The input's first eight bytes as a double: wholeMilliseconds rounds like nearbyint under
// round-to-nearest-even and clamps into the timer range. The whole input as a text:
// intervalOfText agrees with the reference reading of the number, rounded the same way.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reference_rules.h"
#include "whirlomat/conversions.h"

namespace {

void expectSame(const char* what, int got, int want, const std::uint8_t* data, std::size_t size) {
    if (got != want)
        whirlomat::reference::fail(what, data, size, std::to_string(got), std::to_string(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace reference = whirlomat::reference;

    // NaN is no input of the rule: leadingNumber never gives it.
    const double value = reference::doubleOfInput(data, size);
    if (!std::isnan(value)) {
        expectSame("wholeMilliseconds", whirlomat::wholeMilliseconds(value),
                   reference::wholeMilliseconds(value), data, size);
    }

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    expectSame("intervalOfText", whirlomat::intervalOfText(text),
               reference::wholeMilliseconds(reference::leadingNumber(text)), data, size);
    return 0;
}
