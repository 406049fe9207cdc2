#!/usr/bin/env bash
# Holds the engine library to its boundary: it exports exactly the entries of its version script, and it needs no
# graphics, text, XML or JSON library, which belong to the host.    usage: check-library.sh LIBRARY MAP
set -euo pipefail
library=$1
map=$2

# C entries stand bare in the map, C++ ones quoted by their demangled names.
listed=$( (sed -n 's/^ *\([A-Za-z_][A-Za-z0-9_]*\);$/\1/p' "$map" | grep -v '^local$'
  sed -n 's/^ *"\(.*\)";$/\1/p' "$map") | sort)
exported=$(nm -D -C --defined-only "$library" | awk '$2 ~ /^[TDBRVW]$/ {$1 = $2 = ""; print substr($0, 3)}' |
  sed 's/@.*//' | sort -u)
unlisted=$(comm -13 <(echo "$listed") <(echo "$exported"))
if [[ -n $unlisted ]]; then
  echo "exported but not listed: $unlisted" >&2
  exit 1
fi
missing=$(comm -23 <(echo "$listed") <(echo "$exported"))
if [[ -n $missing ]]; then
  echo "listed but not exported: $missing" >&2
  exit 1
fi

forbidden=$(readelf -d "$library" | grep NEEDED | grep -Ei 'cairo|pango|glib|gobject|fontconfig|freetype|harfbuzz|pugixml|xml|json|rsvg' || true)
if [[ -n $forbidden ]]; then
  echo "links a host library: $forbidden" >&2
  exit 1
fi
