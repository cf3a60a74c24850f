// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTreeWidget;

namespace wh {

// A report-style list: whole rows, single selection, no tree decoration,
// and headings that neither sort nor move, so row order stays the caller's.
void makeReportList(QTreeWidget* list);

} // namespace wh
