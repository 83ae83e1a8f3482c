// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

namespace whirlomat {

// Readings of a steady clock (only their differences matter) and spans of time alike.
using Nanoseconds = std::chrono::nanoseconds;

}  // namespace whirlomat
