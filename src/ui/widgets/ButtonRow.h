// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

#include <span>

namespace wh {

// A button that keeps its whole caption as its text. Where it has no room
// for it, it draws the caption shortened in the middle; a caption in
// brackets ("[Name]", the selected one) keeps its brackets in sight.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The pixels the caption may take.
    int textRoom() const;
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shares the span [left, left + total) out among a row of buttons, left to
// right. Each asks for its caption in brackets, so a selection never moves
// the row, and no less than narrowest; short captions give up room to long
// ones, and what the row cannot give is shared out evenly and drawn
// shortened. What is left over goes out in the proportions of base, each
// button's width as the row was drawn.
void shareButtonRow(std::span<CaptionButton* const> buttons, int left, int total, std::span<const int> base,
                    int narrowest);

} // namespace wh
