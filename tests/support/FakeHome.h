// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A home folder of a Linux player, made in a temporary folder: Wine prefixes
// of each launcher's kind, with or without the game's registration.

#include <cstddef>
#include <optional>
#include <string>

namespace wh::test {

// The text of a system.reg of about padBytes bytes of other keys; with
// gamePath, it registers the game there ("C:\\Games\\Wyrmhold", single
// backslashes).
std::string systemRegText(const std::optional<std::string>& gamePath, size_t padBytes = 0);

class FakeHome {
public:
    FakeHome();
    ~FakeHome();
    FakeHome(const FakeHome&) = delete;
    FakeHome& operator=(const FakeHome&) = delete;

    // The home folder; the temporary folder above it holds places outside home.
    const std::string& path() const { return home_; }
    std::string outside(const std::string& rel) const;
    std::string at(const std::string& rel) const; // rel below home, or absolute

    // A prefix at rel: drive_c, dosdevices/c: linked to it and a system.reg.
    // With game, the game is installed in C:\Games\<game> and registered;
    // returns that folder as the search finds it (links resolved).
    std::string prefix(const std::string& rel, const std::optional<std::string>& game = "Wyrmhold",
                       size_t padBytes = 0) const;

    // A Lutris game file naming prefixRel (below home, or absolute).
    void lutrisGame(const std::string& ymlRel, const std::string& prefixRel) const;

    void file(const std::string& rel, const std::string& text) const;

private:
    std::string root_, home_;
};

} // namespace wh::test
