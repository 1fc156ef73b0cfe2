#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Holds every source file under the tree given (the project's root) to the
# table in its dependencies.txt: the folders of ours that a file's folder may
# include, and the Qt modules. Qt's headers are found under the Qt include
# folder given second. Each breach is one line; the status is 1 when there is one.
# With --planted, checks itself: in a copy of the tree, one breach of every
# row's folder rule and of every row's Qt rule is planted, and the check must
# name exactly those.
#   check-includes.sh ROOT QT_INCLUDE_FOLDER
#   check-includes.sh --planted ROOT QT_INCLUDE_FOLDER
set -euo pipefail

declare -A allowed_qt allowed_ours
rooms=()

read_table() {
    local folder qt ours
    while read -r folder qt ours; do
        [[ -z $folder || $folder == \#* ]] && continue
        rooms+=("$folder")
        allowed_qt[$folder]=$qt
        [[ $ours == - ]] && ours=
        allowed_ours[$folder]=" $ours "
    done <"$1/dependencies.txt"
}

# The longest folder of the table that holds the file, or nothing.
room_of() {
    local file=$1 best= room
    for room in "${rooms[@]}"; do
        if [[ $file == "$room"/* && ${#room} -gt ${#best} ]]; then
            best=$room
        fi
    done
    printf '%s' "$best"
}

# The Qt module that holds a header, as the table names it (QtWidgets: Widgets), or nothing.
qt_module_of() {
    local header=$1 qt_includes=$2 module
    if [[ $header == Qt*/* ]]; then
        module=${header%%/*}
        printf '%s' "${module#Qt}"
        return
    fi
    for module in "$qt_includes"/Qt*; do
        if [[ -f $module/$header ]]; then
            module=${module##*/}
            printf '%s' "${module#Qt}"
            return
        fi
    done
}

check() {
    local root=$1 qt_includes=$2 status=0 line
    rooms=()
    allowed_qt=()
    allowed_ours=()
    read_table "$root"
    while IFS= read -r line; do
        echo "$line"
        status=1
    done < <(
        cd "$root"
        find . \( -name '*.cpp' -o -name '*.h' \) -not -path './build*' -not -path './.git/*' -printf '%P\n' | sort |
        while read -r file; do
            room=$(room_of "$file")
            # A folder not listed may include nothing of ours; its Qt is not ruled.
            if [[ -n $room ]]; then
                ours=${allowed_ours[$room]} qt=${allowed_qt[$room]}
            else
                ours=' ' qt='*'
            fi
            { grep -E '^\s*#\s*include\s+["<]' "$file" || true; } | sed -E 's/^\s*#\s*include\s+(["<])([^">]+)[">].*/\1\2/' |
            while IFS= read -r include; do
                header=${include:1}
                target=$(room_of "$header")
                # Ours whichever the quotes: <store/ProfileStore.h> finds the file as well.
                if [[ -n $target && ( ${include:0:1} == '"' || -f $header ) ]]; then
                    [[ $target == "$room" ]] && continue
                    case "$ours" in
                    *" $target "* | *" $header "*) ;;
                    *) echo "$file: includes $header, which ${room:-its folder} may not use" ;;
                    esac
                elif [[ $header == Q* || $header == q*.h ]]; then
                    module=$(qt_module_of "$header" "$qt_includes")
                    [[ -z $module || $qt == '*' ]] && continue
                    case ",$qt," in
                    *",$module,"*) ;;
                    *) echo "$file: includes <$header> of Qt $module, which ${room:-its folder} may not use" ;;
                    esac
                fi
            done
        done
    )
    return $status
}

planted() {
    local root=$1 qt_includes=$2 expected=() room target got
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    cp "$root/dependencies.txt" "$copy/"
    read_table "$root"
    for room in "${rooms[@]}"; do
        mkdir -p "$copy/$room"
        cp -r "$root/$room/." "$copy/$room/"
    done
    for room in "${rooms[@]}"; do
        # A folder of the table that this one may not use, and a header of it.
        for target in "${rooms[@]}"; do
            [[ $target == "$room" || ${allowed_ours[$room]} == *" $target "* ]] && continue
            header=$(cd "$root" && find "$target" -maxdepth 1 -name '*.h' | sort | head -n 1)
            [[ -n $header ]] || continue
            printf '#include "%s"\n' "$header" >"$copy/$room/PlantedFolder.cpp"
            printf '#include <%s>\n' "$header" >"$copy/$room/PlantedAngle.cpp"
            expected+=("$room/PlantedFolder.cpp: includes $header, which $room may not use"
                "$room/PlantedAngle.cpp: includes $header, which $room may not use")
            break
        done
        if [[ ${allowed_qt[$room]} != '*' && ,${allowed_qt[$room]}, != *,Widgets,* ]]; then
            printf '#include <QWidget>\n' >"$copy/$room/PlantedWidgets.cpp"
            printf '#include <qwidget.h>\n' >"$copy/$room/PlantedOldWidgets.cpp"
            expected+=("$room/PlantedWidgets.cpp: includes <QWidget> of Qt Widgets, which $room may not use"
                "$room/PlantedOldWidgets.cpp: includes <qwidget.h> of Qt Widgets, which $room may not use")
        fi
    done
    # A folder that the table does not list may include nothing of ours.
    header=$(cd "$root" && find "${rooms[0]}" -maxdepth 1 -name '*.h' | sort | head -n 1)
    mkdir -p "$copy/unlisted"
    printf '#include "%s"\n' "$header" >"$copy/unlisted/PlantedUnlisted.cpp"
    expected+=("unlisted/PlantedUnlisted.cpp: includes $header, which its folder may not use")
    expected_text=$(printf '%s\n' "${expected[@]}" | sort)
    if got=$(check "$copy" "$qt_includes"); then
        echo "the planted breaches passed the check"
        return 1
    fi
    got=$(sort <<<"$got")
    if [[ $got != "$expected_text" ]]; then
        printf 'the check said:\n%s\nexpected:\n%s\n' "$got" "$expected_text"
        return 1
    fi
    echo "the ${#expected[@]} planted breaches were found"
}

if [[ ${1:-} == --planted ]]; then
    planted "$2" "$3"
else
    check "$1" "$2" && echo "every include keeps to the table in dependencies.txt"
fi
