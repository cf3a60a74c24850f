// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The editor's game path setting as a command-line test sees it, written and
// read with the editor's own QSettings. On Linux a settings file below a
// config folder of the test's own (XDG_CONFIG_HOME for the program). On
// Windows the registry key both programs use, which no variable moves: it is
// cleared for the test and put back as it was after it, and ctest runs the
// suites that touch it one at a time.

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wh::test {

class EditorSettings {
public:
    explicit EditorSettings(std::string configHome) : configHome_(std::move(configHome)) {
#ifdef _WIN32
        auto s = settings();
        if (s->contains(kKey)) saved_ = s->value(kKey);
        s->remove(kKey);
#endif
    }
    ~EditorSettings() {
#ifdef _WIN32
        auto s = settings();
        if (saved_)
            s->setValue(kKey, *saved_);
        else
            s->remove(kKey);
#endif
    }
    EditorSettings(const EditorSettings&) = delete;
    EditorSettings& operator=(const EditorSettings&) = delete;

    // What the program is started with so it finds these settings.
    std::vector<std::string> env() const {
#ifdef _WIN32
        return {};
#else
        return {"XDG_CONFIG_HOME=" + configHome_};
#endif
    }
    void store(const std::string& gamePath) const {
        settings()->setValue(kKey, QString::fromUtf8(gamePath.c_str(), qsizetype(gamePath.size())));
    }
    std::string stored() const {
        return settings()->value(kKey).toString().toStdString();
    }

private:
    static constexpr const char* kKey = "Settings/Game Path";
    std::unique_ptr<QSettings> settings() const {
#ifdef _WIN32
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "Quillon",
                                           "Saveforge");
#else
        return std::make_unique<QSettings>(QString::fromStdString(configHome_ + "/Quillon/Saveforge.conf"),
                                           QSettings::IniFormat);
#endif
    }
    std::string configHome_;
    std::optional<QVariant> saved_;
};

} // namespace wh::test
