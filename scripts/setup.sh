#!/usr/bin/env bash
# Installs what building and testing need on Debian 12, only when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache pkg-config python3
  libwxgtk3.2-dev libx11-dev libcurl4-openssl-dev libssl-dev libmimalloc-dev libcrypt-dev
  # The text engine, the selection's handles and the toolkit's layout are
  # reached through the headers of Pango, cairo and GTK.
  libpango1.0-dev libcairo2-dev libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev lld
  xvfb xauth adwaita-icon-theme fonts-liberation fonts-urw-base35 fonts-crosextra-carlito fonts-crosextra-caladea fonts-dejavu-core locales
  # The window tests that check what is on screen run their windows under a
  # real window manager on the test's own display.
  openbox
  nodejs
  openssl ca-certificates
  # The browser checks run Chromium's headless shell (tests/tools/browser.js).
  chromium chromium-headless-shell default-jre-headless
  libxml2-utils zip poppler-utils python3-feedparser
  gettext wx3.2-i18n fontconfig
  libphp-phpmailer
  libsecret-1-dev gnome-keyring dbus python3-pyftpdlib
  # The published form processor runs under real PHP against a private
  # MariaDB, an SMTP sink and the attack scanners.
  php-cli php-mysql mariadb-server python3-aiosmtpd sqlmap wapiti curl
  # The news viewer's feed scripts fetch with PHP's cURL extension; the
  # short-message stand-in checks their OAuth signatures; the feed script
  # reads the feeds it relays with PHP's XML extension.
  php-curl python3-oauthlib php-xml
  # Publishing is tested against real FTP servers: vsftpd from its package;
  # Pure-FTPd conflicts with it, so the build unpacks that one's binary.
  # Published sites are also served as on real hosting, by servers the
  # tests start from their own configuration: Apache with mod_php, nginx
  # with PHP-FPM.
  vsftpd apache2 libapache2-mod-php8.2 nginx php8.2-fpm
  # The member file's and the data files' rewrites are killed at each of
  # their system calls by strace's injection.
  strace
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

# Node and npm build the site library files and drive the browser checks; a
# machine that already has them (from any source) keeps its own.
if ! command -v node >/dev/null 2>&1; then
  missing+=(nodejs)
fi
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update
  # The servers among the packages (vsftpd, Apache, nginx, PHP-FPM,
  # MariaDB) are started by the tests from their own configuration, never
  # as system services: while installing, a policy refuses every service
  # start.
  policy_added=
  if [ ! -e /usr/sbin/policy-rc.d ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo_cmd[@]}" tee /usr/sbin/policy-rc.d >/dev/null
    "${sudo_cmd[@]}" chmod 755 /usr/sbin/policy-rc.d
    policy_added=yes
    trap '"${sudo_cmd[@]}" rm -f /usr/sbin/policy-rc.d' EXIT
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
  if [ -n "$policy_added" ]; then
    "${sudo_cmd[@]}" rm -f /usr/sbin/policy-rc.d
    trap - EXIT
  fi
fi

# The FTP tests log in as a real local account that owns what it uploads,
# as on shared hosting; its password is a test setting, not a secret.
if ! id briselftp >/dev/null 2>&1; then
  echo "Creating the FTP test account briselftp"
  "${sudo_cmd[@]}" useradd --create-home --shell /bin/bash briselftp
  echo 'briselftp:brisel-ftp-test' | "${sudo_cmd[@]}" chpasswd
fi

# A second local account, as another customer of the same server: the
# hosting tests check that it can neither read nor redirect what the sites
# of briselftp keep. It needs no password.
if ! id briselother >/dev/null 2>&1; then
  echo "Creating the second test account briselother"
  "${sudo_cmd[@]}" useradd --create-home --shell /bin/bash briselother
fi

# Tests check that generated numbers ignore a decimal-comma locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  if [ -f /etc/locale.gen ]; then
    "${sudo_cmd[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  fi
  "${sudo_cmd[@]}" locale-gen
fi

if [ -f package.json ] && [ -f package-lock.json ]; then
  if [ ! -d node_modules ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    # No install scripts: no package here needs one, and some would download.
    npm ci --no-audit --no-fund --ignore-scripts
  fi
fi
