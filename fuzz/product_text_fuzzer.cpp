// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// The input's first eight bytes as a double: productText writes every finite value as
// printf's "%.15G" does, with negative zero written "0".

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "reference_rules.h"
#include "whirlomat/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double value = whirlomat::reference::doubleOfInput(data, size);
    // productText asks for a finite value.
    if (!std::isfinite(value))
        return 0;
    const std::string got = whirlomat::productText(value);
    const std::string want = whirlomat::reference::productText(value);
    if (got != want)
        whirlomat::reference::fail("productText", data, size, got, want);
    return 0;
}
