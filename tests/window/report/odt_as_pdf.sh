#!/usr/bin/env bash
# Opens an ODT as a student does, in LibreOffice Writer, and prints it to PDF: headless,
# with a profile of its own so that no user's settings (or a running office) take part.
#   odt_as_pdf.sh FILE.odt OUT_DIR      (writes OUT_DIR/FILE.pdf)
set -euo pipefail
tools=(soffice timeout)
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null || { echo "odt_as_pdf.sh: $tool is missing" >&2; exit 2; }
done
odt=$1
out=$2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
HOME=$profile timeout 120 soffice -env:UserInstallation="file://$profile" --headless \
  --convert-to pdf --outdir "$out" "$odt" >/dev/null
