; The installer of Nox for Windows, made by package.sh, which defines VERSION,
; PUBLISHER, PAGE, OUTFILE, LICENSE_FILE (Nox's MIT licence, shown on the
; first page) and the two file lists INSTALL_FILES and UNINSTALL_FILES written
; from the portable folder.
; For one user, without administrator rights; /S installs and uninstalls silently.
; A 64-bit installer, as the program is: it also runs where no 32-bit layer is installed.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Integration.nsh"
!include "LogicLib.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Nox"
!define UNINSTALLER "Uninstall.exe"
; The size sheet's file type, for this user: a double-click opens nox.exe with the file.
!define CLASSES "Software\Classes"
!define SHEET_SUFFIX ".noxsheet"
!define SHEET_PROGID "Nox.Sheet"

Name "Nox ${VERSION}"
BrandingText "Nox ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Nox"
; A second install goes where the first one went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Nox"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Nox ${VERSION} setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_FINISHPAGE_RUN "$INSTDIR\nox.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Nox"
  SetOutPath "$INSTDIR"
  !include "${INSTALL_FILES}"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortCut "$SMPROGRAMS\Nox.lnk" "$INSTDIR\nox.exe"

  ; The entry in "Apps & features".
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Nox"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${PAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\nox.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  WriteRegStr HKCU "${CLASSES}\${SHEET_SUFFIX}" "" "${SHEET_PROGID}"
  WriteRegStr HKCU "${CLASSES}\${SHEET_SUFFIX}" "Content Type" "application/x-nox-sheet"
  WriteRegStr HKCU "${CLASSES}\${SHEET_SUFFIX}\OpenWithProgids" "${SHEET_PROGID}" ""
  WriteRegStr HKCU "${CLASSES}\${SHEET_PROGID}" "" "Nox size sheet"
  WriteRegStr HKCU "${CLASSES}\${SHEET_PROGID}\DefaultIcon" "" "$INSTDIR\nox.exe,0"
  WriteRegStr HKCU "${CLASSES}\${SHEET_PROGID}\shell\open\command" "" '"$INSTDIR\nox.exe" "%1"'
  ${NotifyShell_AssocChanged}
SectionEnd

; Removes the program's files only: the user's settings, under
; HKCU\Software\Morel\Workbenches\Utilities\SmallProject\Nox, stay for a later install.
Section "Uninstall"
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Only if empty: a folder the user chose may hold files of their own.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Nox.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  DeleteRegKey HKCU "${CLASSES}\${SHEET_PROGID}"
  DeleteRegValue HKCU "${CLASSES}\${SHEET_SUFFIX}\OpenWithProgids" "${SHEET_PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${SHEET_SUFFIX}\OpenWithProgids"
  ; The suffix only while it is still Nox's: another program may have taken it since.
  ReadRegStr $0 HKCU "${CLASSES}\${SHEET_SUFFIX}" ""
  ${If} $0 == "${SHEET_PROGID}"
    DeleteRegValue HKCU "${CLASSES}\${SHEET_SUFFIX}" ""
    DeleteRegValue HKCU "${CLASSES}\${SHEET_SUFFIX}" "Content Type"
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${CLASSES}\${SHEET_SUFFIX}"
  ${NotifyShell_AssocChanged}
SectionEnd
