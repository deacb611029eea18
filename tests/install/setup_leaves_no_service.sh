#!/usr/bin/env bash
# After scripts/setup nothing listens on the TFTP port and no package of its list has a service
# enabled or running: the tests start the servers they need themselves, in the foreground, on
# 127.0.0.1. Skipped (77) where set-up cannot run (no root and no password-less sudo).
set -uo pipefail
ROOT="${1:?source folder}"

if [ "$(id -u)" -ne 0 ] && ! sudo -n true 2>/dev/null; then
  echo "skipped: scripts/setup needs root or password-less sudo here"
  exit 77
fi
if ! bash "$ROOT/scripts/setup"; then
  echo "FAIL: scripts/setup failed"
  exit 1
fi

# The package list as set-up holds it.
source <(sed -n '/^PKGS=(/,/^)/p' "$ROOT/scripts/setup")
[ ${#PKGS[@]} -gt 10 ] || { echo "FAIL: no package list found in scripts/setup"; exit 1; }

fail=0
listeners=$(ss -Hlntu 2>/dev/null | awk '{print $1, $5}' | grep -E '[:.]69$')
if [ -n "$listeners" ]; then
  echo "FAIL: listening on port 69 after set-up:"
  echo "$listeners"
  fail=1
fi

while read -r pkg; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || continue
  for script in $(dpkg -L "$pkg" 2>/dev/null | grep -E '^/etc/init.d/[^/]+$'); do
    s=$(basename "$script")
    if compgen -G "/etc/rc[2-5].d/S*$s" >/dev/null; then
      echo "FAIL: the service $s of $pkg starts with the system: $(ls /etc/rc[2-5].d/S*"$s" | tr '\n' ' ')"
      fail=1
    fi
    if "$script" status >/dev/null 2>&1; then
      echo "FAIL: the service $s of $pkg is running"
      fail=1
    fi
  done
  if [ -d /run/systemd/system ]; then
    for unit in $(dpkg -L "$pkg" 2>/dev/null | grep -E '/systemd/system/[^/]+\.(service|socket)$'); do
      u=$(basename "$unit")
      if systemctl is-enabled --quiet "$u" 2>/dev/null || systemctl is-active --quiet "$u" 2>/dev/null; then
        echo "FAIL: the unit $u of $pkg is enabled or active"
        fail=1
      fi
    done
  fi
done < <(printf '%s\n' "${PKGS[@]}")

[ $fail -eq 0 ] && echo "ok: no service of the set-up's packages is enabled or running, nothing on port 69"
exit $fail
