#!/usr/bin/env bash
# The manual pages: groff must render each without a single warning, and each must describe every
# option that `corvala --help` lists.
#   man_page_test.sh CORVALA PAGE...
set -euo pipefail
corvala=$1
shift

options=$("$corvala" --help | grep -oE '(^|[ ,(])--?[A-Za-z][A-Za-z-]*' | sed 's/^[ ,(]//' | sort -u)
[ -n "$options" ] || { echo "corvala --help lists no options"; exit 1; }

status=0
for page in "$@"; do
    warnings=$(groff -ww -b -z -k -man -Tutf8 "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "$page: groff warns:"
        echo "$warnings"
        status=1
    fi
    # As a reader sees it: without emphasis, with plain hyphens.
    text=$(groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null | sed 's/\xe2\x80\x90/-/g; s/\xe2\x88\x92/-/g')
    for option in $options; do
        if ! grep -qF -- "$option" <<<"$text"; then
            echo "$page: the option $option of corvala --help is missing"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "$# pages checked against: $(echo $options)"
exit $status
