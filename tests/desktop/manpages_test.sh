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

finish
