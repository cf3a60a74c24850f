// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace wh {

inline constexpr const char* kReadMeName = "ReadMe.txt";

// Where Help looks for the read-me, in order: the current folder, the
// installed documentation folder, the program's own folder.
QStringList readMeFolders();
// The first of folders holding the read-me, or empty.
QString findReadMe(const QStringList& folders);
// The file Help shows: the first found, else the current folder's.
QString readMePath();
// Help > View ReadMe.txt: readMePath in the system's viewer.
void openReadMe();

} // namespace wh
