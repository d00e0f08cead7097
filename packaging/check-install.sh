#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
# Installs a built tree into a scratch prefix and checks what lands there,
# then builds the Debian package from it and checks its contents and control
# fields. Nothing is installed on this machine.
#   check-install.sh BUILD-DIR CMAKE CPACK [CONFIG]
set -euo pipefail

build=$1 cmake=$2 cpack=$3 config=${4:-}
app_id=org.vantrel.Tamberlune
sizes=(16 32 48 64 128 256 512)
config_args=()
[ -n "$config" ] && config_args=(--config "$config")

scratch=$(mktemp -d)
# cmake --install rewrites the build's install manifest, which may list a
# real install that someone wants to remove later: put it back afterwards.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$scratch/manifest"
restore_manifest() {
    if [ -f "$scratch/manifest" ]; then cp -p "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
}
trap 'restore_manifest; rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Prints "WIDTH HEIGHT BITDEPTH COLOURTYPE" from a PNG's header chunk.
png_header() {
    local b
    b=($(od -An -tu1 -j12 -N14 "$1"))
    [ "${#b[@]}" -eq 14 ] || return 1
    # bytes 12..15 spell IHDR
    [ "${b[0]} ${b[1]} ${b[2]} ${b[3]}" = "73 72 68 82" ] || return 1
    echo "$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))" \
         "$(( (b[8] << 24) | (b[9] << 16) | (b[10] << 8) | b[11] ))" "${b[12]}" "${b[13]}"
}

desktop_value() { sed -n "s/^$2=//p" "$1" | head -n 1; }

# --- the install tree ------------------------------------------------------

prefix=$scratch/prefix
"$cmake" --install "$build" --prefix "$prefix" "${config_args[@]}" >"$scratch/install.log" \
    || { cat "$scratch/install.log"; fail "cmake --install failed"; exit 1; }

expected=(
    bin/tamberlune
    share/man/man1/tamberlune.1
    "share/applications/$app_id.desktop"
    "share/metainfo/$app_id.metainfo.xml"
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    >"$scratch/files.diff" || { fail "installed files differ from the expected list (< expected, > installed):"; cat "$scratch/files.diff"; }

[ -x "$prefix/bin/tamberlune" ] || fail "bin/tamberlune is not executable"
if command -v readelf >/dev/null && [ -f "$prefix/bin/tamberlune" ]; then
    # Only system libraries are linked: a search path could only point into
    # the build tree or next to the binary, where nothing is installed.
    rpath=$(readelf -d "$prefix/bin/tamberlune" | grep -E '\((RPATH|RUNPATH)\)' || true)
    [ -z "$rpath" ] || fail "the installed binary carries a library search path: $rpath"
fi

for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$icon" ] || continue
    header=$(png_header "$icon") || { fail "$icon is not a PNG"; continue; }
    [ "$header" = "$size $size 8 6" ] || fail "$icon: width height depth type are '$header', want '$size $size 8 6' (8-bit RGBA)"
done

manual=$prefix/share/man/man1/tamberlune.1
if [ -f "$manual" ] && command -v groff >/dev/null; then
    # Renders without a warning and names the installed version.
    warnings=$(groff -man -Tutf8 -ww -z "$manual" 2>&1)
    [ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
    grep -q "Tamberlune [0-9]" "$manual" || fail "the manual page names no version"
fi

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if [ -f "$desktop" ]; then
    exec_name=$(desktop_value "$desktop" Exec | cut -d' ' -f1)
    [ -x "$prefix/bin/$exec_name" ] || fail "the launcher starts '$exec_name', which is not installed in bin/"
    icon_name=$(desktop_value "$desktop" Icon)
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon_name.png" ] || fail "the launcher's icon '$icon_name' is not in the hicolor theme"
fi
if [ -f "$metainfo" ]; then
    grep -q "<id>$app_id</id>" "$metainfo" || fail "the AppStream id is not $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "the AppStream data does not launch $app_id.desktop"
fi
# The whole tree, as a software centre sees it: ids, launcher and icon together.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree --no-net "$prefix" >"$scratch/tree.log" 2>&1 \
        || { cat "$scratch/tree.log"; fail "appstreamcli validate-tree rejects the install tree"; }
fi

# --- the Debian package ----------------------------------------------------

# CPack would first build the whole project again (its preinstall step), so
# the package is made from a staged /usr tree instead: the same install rules,
# the same control fields and dependency scan.
if ! command -v dpkg-deb >/dev/null; then
    echo "dpkg-deb is not installed: the Debian package is not checked"
elif [ ! -f "$build/CPackConfig.cmake" ]; then
    fail "no CPackConfig.cmake in $build"
else
    stage=$scratch/stage
    DESTDIR=$stage "$cmake" --install "$build" --prefix /usr --strip "${config_args[@]}" >>"$scratch/install.log" \
        || { cat "$scratch/install.log"; fail "staging into /usr failed"; exit 1; }
    "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" \
        -D CPACK_INSTALL_CMAKE_PROJECTS= -D "CPACK_INSTALLED_DIRECTORIES=$stage;." \
        >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; exit 1; }
    debs=("$scratch"/deb/*.deb)
    [ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb: ${debs[*]}"; exit 1; }
    deb=${debs[0]}
    field() { dpkg-deb -f "$deb" "$1"; }

    version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
    [ "$(field Package)" = tamberlune ] || fail "Package is '$(field Package)'"
    [ "$(field Version)" = "$version-1" ] || fail "Version is '$(field Version)', want '$version-1'"
    if command -v dpkg >/dev/null; then
        [ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
    fi
    [ -n "$(field Maintainer)" ] || fail "no Maintainer"
    [ "$(field Section)" = science ] || fail "Section is '$(field Section)'"
    depends=$(field Depends)
    for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
        [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: '$depends'"
    done
    [[ "$(field Recommends)" == *fonts-urw-base35* ]] || fail "Recommends lacks fonts-urw-base35"
    [[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n"
    description=$(field Description)
    [ "$(printf '%s\n' "$description" | wc -l)" -ge 2 ] || fail "Description has no long text: '$description'"
    if printf '%s\n' "$description" | awk 'length > 80 { found = 1 } END { exit !found }'; then
        fail "Description has lines over 80 characters"
    fi

    # Listing lines: mode owner size date time path
    dpkg-deb -c "$deb" >"$scratch/contents"
    listed() { awk '$6 !~ /\/$/ { sub(/^\.\//, "", $6); print $6 }' "$scratch/contents" | sort; }
    diff <(printf 'usr/%s\n' "${expected[@]}" | sort) <(listed) >"$scratch/deb.diff" \
        || { fail "package files differ from the expected list (< expected, > packaged):"; cat "$scratch/deb.diff"; }
    awk '$2 != "root/root" { print "FAIL: not owned by root: " $0; bad = 1 } END { exit bad }' "$scratch/contents" \
        || failures=$((failures + 1))
    grep -qE '^-rwxr-xr-x .* \./usr/bin/tamberlune$' "$scratch/contents" || fail "usr/bin/tamberlune is not mode 755"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
echo "install tree and Debian package are as expected"
