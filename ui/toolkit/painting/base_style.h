// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The base for the toolkit's proxy styles: a new instance of the application's style. A proxy
// style owns its base, so each one needs an instance of its own.

class QStyle;

namespace whirlomat {

QStyle* newBaseStyle();

}  // namespace whirlomat
