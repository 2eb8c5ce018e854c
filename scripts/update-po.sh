#!/usr/bin/env bash
# Extracts the interface texts (_(), wxTRANSLATE, wxPLURAL) of the program's
# sources into po/Brisel.pot and merges them into every po/<language>.po.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -- '*.cpp' '*.h' ':!tests/*' ':!bench/*' ':!fuzz/*' > po/.sources
xgettext --from-code=UTF-8 --language=C++ --keyword=_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 \
  --add-comments=TRANSLATORS --package-name=Brisel --sort-by-file -o po/Brisel.pot -f po/.sources
rm -f po/.sources
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/Brisel.pot
  # Texts the program translates at run time from tables of plain strings
  # (choices of the inspector's rows) are not marked for extraction, and
  # msgmerge would leave their translations obsolete: they stay in use.
  msgattrib --only-obsolete --clear-obsolete "$po" -o "$po.kept"
  msgattrib --no-obsolete "$po" -o "$po.live"
  msgcat --use-first "$po.live" "$po.kept" -o "$po"
  rm -f "$po.kept" "$po.live"
done
