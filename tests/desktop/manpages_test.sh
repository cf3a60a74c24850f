# SPDX-License-Identifier: GPL-3.0-or-later
# The man pages are made by the build from the programs' own help: both
# exist, are current, and the command line's page names every command.
source "$(dirname "$0")/lib.sh"

man=$BUILD_DIR/man
version=$(program_version)
for page in saveforge saveforge-cli; do
    if [[ ! -f $man/$page.1 || ! -f $man/$page.1.gz ]]; then
        fail "$page.1 was not made"
        continue
    fi
    gzip -t "$man/$page.1.gz" || fail "$page.1.gz is no gzip file"
    cmp -s <(gzip -dc "$man/$page.1.gz") "$man/$page.1" || fail "$page.1.gz is not $page.1"
    th=$(grep -m1 '^\.TH' "$man/$page.1")
    [[ $th == ".TH ${page^^} \"1\""*"\"$page $version\""* ]] || fail "$page.1 heading: $th"
    grep -q '^\.SH SYNOPSIS' "$man/$page.1" || fail "$page.1 has no synopsis"
    grep -q '^\.SH "SEE ALSO"' "$man/$page.1" || fail "$page.1 has no SEE ALSO"
done

# The editor's options, as help2man writes them.
for option in '\-\-help' '\-\-version' '\fI\,FILE\/\fR'; do
    grep -qF -- "$option" "$man/saveforge.1" || fail "saveforge.1 lacks $option"
done

commands=$(cli_commands)
[[ -n $commands ]] || fail "saveforge-cli --help lists no command"
for command in $commands; do
    grep -qx "\.SS $command" "$man/saveforge-cli.1" || fail "saveforge-cli.1 has no section for $command"
    grep -qF "Usage: saveforge-cli $command" "$man/saveforge-cli.1" || fail "saveforge-cli.1 has no usage of $command"
done

# The pages are the same whoever builds them: no command's help names the
# folders of the one running it.
elsewhere=$SCRATCH/builder
for command in "" $commands; do
    help=$(HOME=$elsewhere/home XDG_DATA_HOME=$elsewhere/data XDG_CONFIG_HOME=$elsewhere/config \
        "$CLI" $command --help 2>&1)
    [[ $help == *"$elsewhere"* ]] && fail "saveforge-cli $command --help names the builder's folders"
done
expect "where backups --help says the copies are" \
    'editor'"'"'s data folder, $XDG_DATA_HOME/Quillon/Saveforge/backups' \
    "$("$CLI" backups --help | grep -o "editor's data folder, [^ ]*")"
grep -F "$HOME" "$man/saveforge.1" "$man/saveforge-cli.1" && fail "a man page names $HOME"

# What the editor reads and writes, and every place it looks for the game.
files=$(sed -n '/^\.SH FILES/,/^\.SH /p' "$man/saveforge.1")
while IFS='|' read -r what text; do
    grep -qF -- "$text" <<<"$files" || fail "saveforge.1 FILES lacks $what ($text)"
done <<'CASES'
the settings|$XDG_CONFIG_HOME/Quillon/Saveforge.conf
the settings' default|~/.config/Quillon/Saveforge.conf
the backups|$XDG_DATA_HOME/Quillon/Saveforge/backups
the backups' default|~/.local/share/Quillon/Saveforge/backups
the Wine prefix named|$WINEPREFIX
the default Wine prefix|~/.wine
Steam's prefixes|steamapps/compatdata/*/pfx
Steam's own folder|~/.local/share/Steam
the Flatpak Steam|~/.var/app/com.valvesoftware.Steam/.local/share/Steam
Steam's library folders|steamapps/libraryfolders.vdf
Lutris|~/.config/lutris/games/*.yml
the Flatpak Lutris|~/.var/app/net.lutris.Lutris/config/lutris/games/
the bottles|~/.local/share/bottles/bottles/
the Flatpak bottles|~/.var/app/com.usebottles.bottles/data/bottles/bottles/
PlayOnLinux|~/.PlayOnLinux/wineprefix/
CASES
cli_files=$(sed -n '/^\.SH FILES/,/^\.SH /p' "$man/saveforge-cli.1")
for text in '$XDG_CONFIG_HOME/Quillon/Saveforge.conf' '$XDG_DATA_HOME/Quillon/Saveforge/backups'; do
    grep -qF -- "$text" <<<"$cli_files" || fail "saveforge-cli.1 FILES lacks $text"
done

finish
