# Bash completion of nox-lookup: its options, the values of --script, --ruler
# and --good's ruler, the object keys that nox-lookup --objects lists (asked of
# the program being completed, so that they are always its own) and, after
# --sheet, the size sheet files and folders.
_nox_lookup()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    case $prev in
    --script)
        mapfile -t COMPREPLY < <(compgen -W 'plain no-accents unicode tcvn3' -- "$cur")
        return
        ;;
    --ruler | --good)
        mapfile -t COMPREPLY < <(compgen -W '522 429 388' -- "$cur")
        return
        ;;
    --object)
        local keys
        keys=$("${COMP_WORDS[0]}" --objects --tsv 2>/dev/null | cut -f 1 | tail -n +2)
        mapfile -t COMPREPLY < <(compgen -W "$keys" -- "$cur")
        return
        ;;
    --sheet)
        local file
        while IFS= read -r file; do
            [[ -d $file || $file == *.noxsheet || $file == *.json ]] && COMPREPLY+=("$file")
        done < <(compgen -f -- "$cur")
        compopt -o filenames 2>/dev/null
        return
        ;;
    --margin | --frame | --slack)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W '--script --tsv --near --good --objects --object
            --margin --ruler --rough --frame --slack --sheet --help -h --version --' -- "$cur")
    fi
}
complete -F _nox_lookup nox-lookup
