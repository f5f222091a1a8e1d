#!/usr/bin/env bash
# java.vm in the settings picks the VM that --java jvm loads: zero (also when
# unset) where the JDK has the Zero VM, the server VM where it has not; server
# always the server VM. A name that is neither is warned about, naming the
# file, and the run goes on with the default.
set -euo pipefail
velmora=$1
# Cross-built, the program runs under the emulator the test names.
read -ra emulator <<<"${VELMORA_EMULATOR:-}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'mode phone\nadvance 0.5\n' >"$scratch/short.scn"

# The libjvm.so the run loaded, as the dynamic loader reports it.
loaded_vm() {
    local config=$1
    rm -rf "$scratch/data"
    LD_DEBUG=files "${emulator[@]}" "$velmora" --java jvm --scenario "$scratch/short.scn" \
        --config "$config" --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err" ||
        { echo "--config $config: the run failed"; tail -20 "$scratch/err"; exit 1; }
    local found
    found=$(sed -nE 's/.*file=([^ ]*\/libjvm\.so) .*dynamically loaded.*/\1/p' "$scratch/err" | sort -u)
    [ "$(wc -l <<<"$found")" -eq 1 ] && [ -n "$found" ] ||
        { echo "--config $config: not one libjvm.so loaded: '$found'"; exit 1; }
    echo "$found"
}

expect_zero_where_installed() {
    local what=$1 library=$2
    case $library in
        */zero/libjvm.so) ;;
        */server/libjvm.so)
            [ ! -e "${library%/server/libjvm.so}/zero/libjvm.so" ] ||
                { echo "$what: the server VM, though Zero is installed"; exit 1; } ;;
        *) echo "$what: $library is neither VM"; exit 1 ;;
    esac
}

for vm in unset zero server client; do
    config=$scratch/$vm.json
    if [ "$vm" = unset ]; then
        printf '{"java": {"maxHeapMB": 32}}' >"$config"
    else
        printf '{"java": {"vm": "%s"}}' "$vm" >"$config"
    fi
    library=$(loaded_vm "$config")
    case $vm in
        server)
            [[ $library == */server/libjvm.so ]] || { echo "server: $library"; exit 1; } ;;
        *) expect_zero_where_installed "$vm" "$library" ;;
    esac
    if [ "$vm" = client ]; then
        grep -qF "java.vm in $config" "$scratch/err" ||
            { echo "client: no warning naming java.vm and the file"; tail -5 "$scratch/err"; exit 1; }
    elif grep -q "java.vm" "$scratch/err"; then
        echo "$vm: a warning about java.vm"; exit 1
    fi
done
echo ok
