// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

namespace wh {

// A path (or a file's name) as the window shows it, from the bytes the file
// calls take: on Windows UTF-8 with backslashes, elsewhere decoded as the
// file system's names.
QString pathText(const std::string& path);

// Text made of names and the system's words (a message's detail: a path and
// its reason), decoded as pathText does with its separators left as they are.
QString nameText(const std::string& text);

// What the user typed or a dialog chose, as the bytes the file calls take.
// On Windows UTF-8 with backslashes: Qt's own 8-bit names there are the
// ANSI code page, which cannot hold every name a folder may have.
std::string textPath(const QString& text);

} // namespace wh
