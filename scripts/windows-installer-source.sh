#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-installer-source.sh STAGE VERSION: the installer's WiX source, for
# wixl run in STAGE (its sources are relative to it), from the staged package folder. A per-user install (no administrator
# rights) into %LOCALAPPDATA%\Programs\Saveforge, a Start-menu entry, an
# entry in Apps & Features that removes it, and Saveforge offered in "Open
# with" for .gam and .chr files without becoming their default program
# (.gam is a common extension).
set -euo pipefail
stage=$1
version=$2

# The product stays one across versions: an install of a newer one replaces it.
upgrade=5b0f3c1e-8d2a-4f67-9e41-2c7a9d0b6f13

# A component's id, the same for the same file in every build.
guid() {
  local h
  h=$(printf 'saveforge %s' "$1" | md5sum | cut -c1-32)
  echo "${h:0:8}-${h:8:4}-4${h:13:3}-a${h:17:3}-${h:20:12}"
}
xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e 's/"/\&quot;/g' <<<"$1"; }

files_in() {
  local dir=$1 rel=$2 f base id
  for f in "$dir"/*; do
    [ -f "$f" ] || continue
    base=$(basename "$f")
    id=f_$(printf '%s' "$rel$base" | md5sum | cut -c1-12)
    echo "          <Component Id=\"c$id\" Guid=\"$(guid "$rel$base")\" Win64=\"yes\">"
    echo "            <File Id=\"$id\" Name=\"$(xml "$base")\" Source=\"$(xml "$rel$base")\" KeyPath=\"yes\"/>"
    echo "          </Component>"
  done
}

key='Software\Quillon\Saveforge\Installer'
classes='Software\Classes'
cat <<WXS
<?xml version="1.0" encoding="utf-8"?>
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="*" Name="Saveforge" Language="1033" Version="$version" Manufacturer="Quillon"
           UpgradeCode="$upgrade">
    <Package InstallerVersion="500" Compressed="yes" InstallScope="perUser"
             Description="Saveforge $version, the editor of Wyrmhold's saved games" Manufacturer="Quillon"/>
    <Media Id="1" Cabinet="saveforge.cab" EmbedCab="yes"/>
    <Icon Id="saveforge.ico" SourceFile="saveforge.exe"/>
    <Property Id="ARPPRODUCTICON" Value="saveforge.ico"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Property Id="ARPNOREPAIR" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="LocalAppDataFolder">
        <Directory Id="ProgramsFolder" Name="Programs">
          <Directory Id="INSTALLDIR" Name="Saveforge">
$(files_in "$stage" "")
            <Directory Id="PlatformsFolder" Name="platforms">
$(files_in "$stage/platforms" "platforms/")
            </Directory>
            <Directory Id="StylesFolder" Name="styles">
$(files_in "$stage/styles" "styles/")
            </Directory>
          </Directory>
        </Directory>
      </Directory>
      <Directory Id="ProgramMenuFolder">
        <Component Id="cMenu" Guid="$(guid menu)">
          <Shortcut Id="menuEntry" Name="Saveforge" Description="Edit Wyrmhold's saved games and exported characters"
                    Target="[INSTALLDIR]saveforge.exe" WorkingDirectory="INSTALLDIR"/>
          <RegistryValue Root="HKCU" Key="$key" Name="Menu" Type="integer" Value="1" KeyPath="yes"/>
        </Component>
        <Component Id="cOpenWith" Guid="$(guid open-with)">
          <RegistryValue Root="HKCU" Key="$key" Name="Open With" Type="integer" Value="1" KeyPath="yes"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.gam" Type="string" Value="Wyrmhold saved game"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.gam\DefaultIcon" Type="string" Value="[INSTALLDIR]saveforge.exe,0"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.gam\shell\open\command" Type="string" Value="&quot;[INSTALLDIR]saveforge.exe&quot; &quot;%1&quot;"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.chr" Type="string" Value="Wyrmhold exported character"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.chr\DefaultIcon" Type="string" Value="[INSTALLDIR]saveforge.exe,0"/>
          <RegistryValue Root="HKCU" Key="$classes\Saveforge.chr\shell\open\command" Type="string" Value="&quot;[INSTALLDIR]saveforge.exe&quot; &quot;%1&quot;"/>
          <RegistryValue Root="HKCU" Key="$classes\.gam\OpenWithProgids" Name="Saveforge.gam" Type="string" Value=""/>
          <RegistryValue Root="HKCU" Key="$classes\.chr\OpenWithProgids" Name="Saveforge.chr" Type="string" Value=""/>
          <RegistryValue Root="HKCU" Key="$classes\Applications\saveforge.exe" Name="FriendlyAppName" Type="string" Value="Saveforge"/>
          <RegistryValue Root="HKCU" Key="$classes\Applications\saveforge.exe\SupportedTypes" Name=".gam" Type="string" Value=""/>
          <RegistryValue Root="HKCU" Key="$classes\Applications\saveforge.exe\SupportedTypes" Name=".chr" Type="string" Value=""/>
          <RegistryValue Root="HKCU" Key="$classes\Applications\saveforge.exe\shell\open\command" Type="string" Value="&quot;[INSTALLDIR]saveforge.exe&quot; &quot;%1&quot;"/>
        </Component>
      </Directory>
    </Directory>
    <Feature Id="Saveforge" Title="Saveforge" Level="1">
$(grep -o 'Component Id="c[^"]*"' <<<"$(files_in "$stage" ""; files_in "$stage/platforms" "platforms/"; files_in "$stage/styles" "styles/")" | sed 's/Component Id=/      <ComponentRef Id=/; s/$/\/>/')
      <ComponentRef Id="cMenu"/>
      <ComponentRef Id="cOpenWith"/>
    </Feature>
  </Product>
</Wix>
WXS
