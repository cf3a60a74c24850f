// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace wh {

// The room a label, button, check box, radio button or group box needs to
// show its whole text; 0 for any other widget.
int textRoom(const QWidget* w);

// Widens every such child of a dialog laid out by hand whose text is wider
// than its rectangle (a translation runs longer than the English), never
// narrowing one: the widgets right of it move over by as much, those
// reaching across it grow with it, and the dialog grows to keep its right
// margin. Children in a layout are the layout's. Call it once the dialog
// has all its children and its size.
void fitTexts(QWidget* dialog);

} // namespace wh
