// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

// Any text: leadingNumber gives exactly what strtod gives on the part the reference reader
// accepts, to the last bit and the sign of zero.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "reference_rules.h"
#include "whirlomat/conversions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double got = whirlomat::leadingNumber(text);
    const double want = whirlomat::reference::leadingNumber(text);
    if (std::memcmp(&got, &want, sizeof got) != 0) {
        whirlomat::reference::fail("leadingNumber", data, size,
                                   whirlomat::reference::exactText(got),
                                   whirlomat::reference::exactText(want));
    }
    return 0;
}
