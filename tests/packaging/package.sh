#!/usr/bin/env bash
# The Debian package, as the CPack configuration of a build tree makes it:
#   package.sh BUILD_DIR CPACK
# builds the .deb into a scratch directory (the build tree is only read),
# unpacks it into a scratch root and checks its control fields, that its
# dependencies came from dpkg-shlibdeps, and that the program, desktop entry,
# icons and metainfo are where they belong and name one another.
set -euo pipefail
build=$1
cpack=$2
id=app.kelvane.kelvane
sizes=(16 24 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
shopt -s nullglob
debs=("$work"/out/*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "expected one .deb, found ${#debs[@]}"
deb=${debs[0]}
root=$work/root
dpkg -x "$deb" "$root"

# --- control fields ----------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
echo "$(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends
[ "$(field Package)" = kelvane ] || fail "package name '$(field Package)'"
arch=$(dpkg --print-architecture)
[ "$(field Architecture)" = "$arch" ] || fail "architecture '$(field Architecture)', expected $arch"
# The newest release in the metainfo is the version being packaged.
release=$(grep -o '<release version="[^"]*"' "$root/usr/share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$(field Version)" = "$release" ] || fail "package version '$(field Version)' but the metainfo's newest release is '$release'"
[ "$(basename "$deb")" = "kelvane_${release}_${arch}.deb" ] || fail "file name $(basename "$deb")"
[ -n "$(field Section)" ] && [ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] ||
    fail "Section, Maintainer or Description missing"
# Only dpkg-shlibdeps, reading the program's ELF dependencies, yields these.
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo; do
    grep -Fxq "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

# --- contents ------------------------------------------------------------------
# Exactly these files, owned by root.
expected=(
    usr/bin/Kelvane
    usr/share/applications/$id.desktop
    usr/share/doc/kelvane/copyright
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/metainfo/$id.metainfo.xml
)
for n in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${n}x${n}/apps/$id.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "the package's files differ from the expected (< expected, > packaged)"
others=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$others" ] || fail "entries not owned by root: $others"

program=$root/usr/bin/Kelvane
[ -x "$program" ] || fail "the program is not executable"
if readelf -d "$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the program carries a run path: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
fi
if ldd "$program" | grep -q 'not found'; then
    fail "unresolved libraries: $(ldd "$program" | grep 'not found')"
fi

# Each PNG is a PNG of its directory's size (width and height in the IHDR).
for n in "${sizes[@]}"; do
    png=$root/usr/share/icons/hicolor/${n}x${n}/apps/$id.png
    [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$png")
    [ "$w" = "$n" ] && [ "$h" = "$n" ] || fail "${n}x${n} icon is ${w}x${h}"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# --- the entry, icons and metainfo refer to one another ------------------------
entry=$root/usr/share/applications/$id.desktop
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Icon)" = "$id" ] || fail "the entry's Icon is '$(key Icon)', expected $id"
exec_program=$(key Exec | cut -d' ' -f1)
[ -x "$root/usr/bin/$exec_program" ] || fail "the entry runs '$exec_program', which is not in usr/bin"
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
# AppStream's view of the installed tree: the metainfo finds its desktop entry.
appstreamcli validate-tree --no-net --pedantic --strict "$root" >"$work/tree.log" 2>&1 ||
    { cat "$work/tree.log" >&2; fail "appstreamcli validate-tree"; }
if grep -Eq '^ *[EWIP]: ' "$work/tree.log"; then cat "$work/tree.log" >&2; fail "appstreamcli validate-tree reported issues"; fi

echo "package: all checks passed"
