<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>wh::CAboutDlg</name>
    <message>
        <source>About WHEdit</source>
        <translation>Über WHEdit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>wh::CAppearanceDlg</name>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Volk</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Gender</source>
        <translation>&amp;Geschlecht</translation>
    </message>
</context>
<context>
    <name>wh::CChangeNameDlg</name>
    <message>
        <source>Change Name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
</context>
<context>
    <name>wh::CCharacteristicsDlg</name>
    <message>
        <source>&amp;Sex</source>
        <translation>&amp;Geschlecht</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Volk</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>Ge&amp;sinnung</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Mage Specialty</source>
        <translation>Spe&amp;zialisierung</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Unknown value, unable to save changes.</source>
        <translation>Unbekannter Wert, die Änderungen können nicht übernommen werden.</translation>
    </message>
</context>
<context>
    <name>wh::CDualClassDlg</name>
    <message>
        <source>Dual Class First Level</source>
        <translation>Doppelklasse - Stufe der ersten Klasse</translation>
    </message>
    <message>
        <source>&amp;First Class Level</source>
        <translation>&amp;Stufe der ersten Klasse</translation>
    </message>
    <message>
        <source>First Class Weapon Proficiencies</source>
        <translation>Waffenfertigkeiten der ersten Klasse</translation>
    </message>
</context>
<context>
    <name>wh::CEditItemDlg</name>
    <message>
        <source>&amp;Armor</source>
        <translation>&amp;Rüstungen</translation>
    </message>
    <message>
        <source>Am&amp;ulets</source>
        <translation>&amp;Amulette</translation>
    </message>
    <message>
        <source>&amp;Books</source>
        <translation>&amp;Bücher</translation>
    </message>
    <message>
        <source>B&amp;oots</source>
        <translation>S&amp;tiefel</translation>
    </message>
    <message>
        <source>B&amp;elts</source>
        <translation>&amp;Gürtel</translation>
    </message>
    <message>
        <source>&amp;Cloaks</source>
        <translation>&amp;Umhänge</translation>
    </message>
    <message>
        <source>&amp;Gauntlets</source>
        <translation>&amp;Handschuhe</translation>
    </message>
    <message>
        <source>&amp;Helms</source>
        <translation>He&amp;lme</translation>
    </message>
    <message>
        <source>&amp;Miscellaneous</source>
        <translation>&amp;Verschiedenes</translation>
    </message>
    <message>
        <source>Missi&amp;les</source>
        <translation>Gescho&amp;sse</translation>
    </message>
    <message>
        <source>&amp;Potions</source>
        <translation>Trän&amp;ke</translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation>R&amp;inge</translation>
    </message>
    <message>
        <source>&amp;Scrolls</source>
        <translation>Schri&amp;ftrollen</translation>
    </message>
    <message>
        <source>Shiel&amp;ds</source>
        <translation>Schil&amp;de</translation>
    </message>
    <message>
        <source>&amp;Wands</source>
        <translation>&amp;Zauberstäbe</translation>
    </message>
    <message>
        <source>Weapo&amp;ns</source>
        <translation>&amp;Waffen</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Gegenstand bearbeiten</translation>
    </message>
    <message>
        <source>Current Item</source>
        <translation>Aktueller Gegenstand</translation>
    </message>
    <message>
        <source>&amp;Quantity</source>
        <translation>&amp;Menge</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
</context>
<context>
    <name>wh::CGameLocationDlg</name>
    <message>
        <source>Game Location</source>
        <translation>Spielverzeichnis</translation>
    </message>
    <message>
        <source>&amp;Path to Wyrmhold</source>
        <translation>&amp;Pfad zu Wyrmhold</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::CLocationDlg</name>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Gebiet</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Ort</translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation>Quadrant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(choose map quadrant)</source>
        <translation>(Kartenquadrant wählen)</translation>
    </message>
</context>
<context>
    <name>wh::CMagicalAbilitiesDlg</name>
    <message>
        <source>Magical Abilities</source>
        <translation>Magische Fähigkeiten</translation>
    </message>
    <message>
        <source>Magic &amp;Type</source>
        <translation>Magie&amp;typ</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Can Memorize</source>
        <translation>&amp;Einprägbar</translation>
    </message>
    <message>
        <source>Memorized</source>
        <translation>Eingeprägt</translation>
    </message>
    <message>
        <source>&amp;Available Spells</source>
        <translation>&amp;Verfügbare Zauber</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Known Spells</source>
        <translation>&amp;Bekannte Zauber</translation>
    </message>
    <message>
        <source>Mem</source>
        <translation>Eing.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Memorize All</source>
        <translation>&amp;Alle einprägen</translation>
    </message>
    <message>
        <source>Set All Memorized</source>
        <translation>Alle einprägen</translation>
    </message>
</context>
<context>
    <name>wh::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Saved Game...</source>
        <translation>Spielstand ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open &amp;Exported Character...</source>
        <translation>&amp;Exportierten Charakter öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Expor&amp;t Character...</source>
        <translation>Charakter e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Character...</source>
        <translation>Charakter &amp;importieren...</translation>
    </message>
    <message>
        <source>Save &amp;As New Game...</source>
        <translation>Als &amp;neues Spiel speichern...</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Game &amp;Location...</source>
        <translation>&amp;Spielverzeichnis...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>&amp;Record Fields...</source>
        <translation>&amp;Datensatzfelder...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About WHEdit...</source>
        <translation>Ü&amp;ber WHEdit...</translation>
    </message>
    <message>
        <source>&amp;View ReadMe.txt</source>
        <translation>ReadMe.txt &amp;anzeigen</translation>
    </message>
</context>
<context>
    <name>wh::CMemorizeCountDlg</name>
    <message>
        <source>Memorize how many times?</source>
        <translation>Wie oft einprägen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::COpenExportedCharDlg</name>
    <message>
        <source>Open Exported Character</source>
        <translation>Exportierten Charakter öffnen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Character Name</source>
        <translation>Charaktername</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::COpenSavedGameDlg</name>
    <message>
        <source>Open Saved Game</source>
        <translation>Spielstand öffnen</translation>
    </message>
    <message>
        <source>&amp;Single Player Games</source>
        <translation>&amp;Einzelspieler-Spiele</translation>
    </message>
    <message>
        <source>&amp;Multiplayer Games</source>
        <translation>&amp;Mehrspieler-Spiele</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation>&amp;Reparieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::CProficienciesDlg</name>
    <message>
        <source>Base &amp;THAC0</source>
        <translation>Basis-&amp;ETW0</translation>
    </message>
    <message>
        <source>Base A&amp;C</source>
        <translation>Basis-&amp;RK</translation>
    </message>
    <message>
        <source>&amp;Magic Resist</source>
        <translation>&amp;Magieresistenz</translation>
    </message>
    <message>
        <source>&amp;Attacks</source>
        <translation>&amp;Angriffe</translation>
    </message>
    <message>
        <source>&amp;Racial Enemy</source>
        <translation>Er&amp;zfeind</translation>
    </message>
    <message>
        <source>Proficiencies</source>
        <translation>Fertigkeiten</translation>
    </message>
</context>
<context>
    <name>wh::CQuadButton</name>
    <message>
        <source>Owner draw button failed.</source>
        <translation>Die Schaltfläche konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>wh::CRecordFieldsDlg</name>
    <message>
        <source>%1 — the party&apos;s, shown as Gold</source>
        <translation>%1 — der Gruppe, als Gold angezeigt</translation>
    </message>
    <message>
        <source>%1 — the character&apos;s, shown as Gold</source>
        <translation>%1 — des Charakters, als Gold angezeigt</translation>
    </message>
    <message>
        <source>%1 — the character&apos;s own</source>
        <translation>%1 — das eigene des Charakters</translation>
    </message>
    <message>
        <source>Record Fields — %1</source>
        <translation>Datensatzfelder — %1</translation>
    </message>
    <message>
        <source>Record fields</source>
        <translation>Datensatzfelder</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>in the file</source>
        <translation>in der Datei</translation>
    </message>
    <message>
        <source>in the record</source>
        <translation>im Datensatz</translation>
    </message>
    <message>
        <source>A count, offset or size: kept true by the editor.</source>
        <translation>Eine Anzahl, ein Offset oder eine Größe: Der Editor hält sie stimmig.</translation>
    </message>
    <message>
        <source>This byte</source>
        <translation>Dieses Byte</translation>
    </message>
    <message>
        <source>characters of Latin-1 only.</source>
        <translation>nur Zeichen aus Latin-1.</translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation>%1 nimmt %2</translation>
    </message>
    <message>
        <source>The editor writes this field from other values when it saves, so it cannot be changed here.</source>
        <translation>Der Editor schreibt dieses Feld beim Speichern aus anderen Werten, daher kann es hier nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>wh::CRestoreBackupDlg</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups of %1, newest first:</source>
        <translation>Sicherungen von %1, neueste zuerst:</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>%1    %2 bytes</source>
        <translation>%1    %2 Bytes</translation>
    </message>
    <message>
        <source>    (first copy, always kept)</source>
        <translation>    (erste Kopie, wird immer behalten)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::CSaveAsNewGameDlg</name>
    <message>
        <source>Save As New Game</source>
        <translation>Als neues Spiel speichern</translation>
    </message>
    <message>
        <source>&amp;Name of the new save:</source>
        <translation>&amp;Name des neuen Spielstands:</translation>
    </message>
</context>
<context>
    <name>wh::CSavingThrowsDlg</name>
    <message>
        <source>Paralyze/Poison/&amp;Death</source>
        <translation>Lähmung/Gift/&amp;Tod</translation>
    </message>
    <message>
        <source>&amp;Rod/Staff/Wand</source>
        <translation>&amp;Rute/Stab/Zauberstab</translation>
    </message>
    <message>
        <source>&amp;Petrify/Polymorph</source>
        <translation>&amp;Versteinerung/Verwandlung</translation>
    </message>
    <message>
        <source>&amp;Breath Weapon</source>
        <translation>&amp;Odemwaffe</translation>
    </message>
    <message>
        <source>&amp;Spells</source>
        <translation>&amp;Zauber</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
</context>
<context>
    <name>wh::CThievingSkillsDlg</name>
    <message>
        <source>&amp;Pick Pockets</source>
        <translation>&amp;Taschendiebstahl</translation>
    </message>
    <message>
        <source>&amp;Open Locks</source>
        <translation>&amp;Schlösser öffnen</translation>
    </message>
    <message>
        <source>&amp;Detect Traps</source>
        <translation>&amp;Fallen entdecken</translation>
    </message>
    <message>
        <source>&amp;Stealth</source>
        <translation>Schl&amp;eichen</translation>
    </message>
    <message>
        <source>Thieving Skills</source>
        <translation>Diebesfähigkeiten</translation>
    </message>
    <message>
        <source>Assigned Points</source>
        <translation>Verteilte Punkte</translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>Race Bonus</source>
        <translation>Volksbonus</translation>
    </message>
    <message>
        <source>Dex Bonus</source>
        <translation>GE-Bonus</translation>
    </message>
    <message>
        <source>Actual Value</source>
        <translation>Endwert</translation>
    </message>
</context>
<context>
    <name>wh::CWHEditApp</name>
    <message>
        <source>Restore Backup: Choose the File</source>
        <translation>Sicherung wiederherstellen: Datei wählen</translation>
    </message>
    <message>
        <source>Saved games and characters (*.gam *.GAM *.chr *.CHR);;All files (*)</source>
        <translation>Spielstände und Charaktere (*.gam *.GAM *.chr *.CHR);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. One is kept each time the editor first saves over it.</source>
        <translation>Von %1 gibt es noch keine Sicherung. Der Editor legt jedes Mal eine an, wenn er die Datei zum ersten Mal überschreibt.</translation>
    </message>
    <message>
        <source>The copy of %1 taken %2 was put back. The file it replaced was kept as a backup; Restore Backup lists it.</source>
        <translation>Die Kopie von %1 vom %2 wurde zurückgelegt. Die ersetzte Datei wurde als Sicherung behalten; „Sicherung wiederherstellen“ führt sie auf.</translation>
    </message>
    <message>
        <source>The copy of %1 taken %2 was put back.</source>
        <translation>Die Kopie von %1 vom %2 wurde zurückgelegt.</translation>
    </message>
    <message>
        <source>Save As New Game makes a new saved game; an exported character is saved with Save.</source>
        <translation>„Als neues Spiel speichern“ legt einen neuen Spielstand an; ein exportierter Charakter wird mit „Speichern“ gespeichert.</translation>
    </message>
    <message>
        <source>Export Character: Choose a Character the Game Exported</source>
        <translation>Charakter exportieren: einen vom Spiel exportierten Charakter wählen</translation>
    </message>
    <message>
        <source>Exported characters (*.chr *.CHR)</source>
        <translation>Exportierte Charaktere (*.chr *.CHR)</translation>
    </message>
    <message>
        <source>The game looks for exported characters in its Characters folder, and there is none in %1 yet. Make it, so the game finds the character you export?</source>
        <translation>Das Spiel sucht exportierte Charaktere in seinem Ordner „Characters“, und in %1 gibt es noch keinen. Soll er angelegt werden, damit das Spiel den exportierten Charakter findet?</translation>
    </message>
    <message>
        <source>Unable to make the Characters folder.</source>
        <translation>Der Ordner „Characters“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation>Charakter exportieren</translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation>Charakter importieren</translation>
    </message>
</context>
<context>
    <name>wh::CWHEditView</name>
    <message>
        <source>Set All Qty</source>
        <translation>Alle Mengen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Stre&amp;ngth</source>
        <translation>&amp;Stärke</translation>
    </message>
    <message>
        <source>Strength &amp;+</source>
        <translation>Stärke &amp;+</translation>
    </message>
    <message>
        <source>Dexterit&amp;y</source>
        <translation>&amp;Geschicklichkeit</translation>
    </message>
    <message>
        <source>Constit&amp;ution</source>
        <translation>&amp;Konstitution</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligen&amp;z</translation>
    </message>
    <message>
        <source>&amp;Wisdom</source>
        <translation>Weishei&amp;t</translation>
    </message>
    <message>
        <source>Char&amp;isma</source>
        <translation>&amp;Charisma</translation>
    </message>
    <message>
        <source>E&amp;xperience</source>
        <translation>E&amp;rfahrung</translation>
    </message>
    <message>
        <source>&amp;Base HP</source>
        <translation>Basis-T&amp;P</translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation>Go&amp;ld</translation>
    </message>
    <message>
        <source>&amp;Characteristics</source>
        <translation>E&amp;igenschaften</translation>
    </message>
    <message>
        <source>&amp;Magical Abilities</source>
        <translation>&amp;Magische Fähigkeiten</translation>
    </message>
    <message>
        <source>S&amp;aving Throws</source>
        <translation>Rettungsw&amp;ürfe</translation>
    </message>
    <message>
        <source>&amp;Thieving Skills</source>
        <translation>Diebesf&amp;ähigkeiten</translation>
    </message>
    <message>
        <source>Pr&amp;oficiencies</source>
        <translation>&amp;Fertigkeiten</translation>
    </message>
    <message>
        <source>Weapon &amp;Proficiencies</source>
        <translation>&amp;Waffenfertigkeiten</translation>
    </message>
    <message>
        <source>&amp;Dual Only - First Class</source>
        <translation>&amp;Nur Doppelklasse - 1. Klasse</translation>
    </message>
    <message>
        <source>Party &amp;Location</source>
        <translation>Gruppenp&amp;osition</translation>
    </message>
    <message>
        <source>Appea&amp;rance</source>
        <translation>A&amp;ussehen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>wh::CWeaponProficienciesDlg</name>
    <message>
        <source>Weapon Proficiencies</source>
        <translation>Waffenfertigkeiten</translation>
    </message>
</context>
<context>
    <name>wh::CoreText</name>
    <message>
        <source>The file is too short to be an exported character.</source>
        <translation>Die Datei ist zu kurz für einen exportierten Charakter.</translation>
    </message>
    <message>
        <source>The character record does not start where exported characters keep it.</source>
        <translation>Der Charakterdatensatz beginnt nicht dort, wo exportierte Charaktere ihn haben.</translation>
    </message>
    <message>
        <source>The character record runs past the end of the file.</source>
        <translation>Der Charakterdatensatz reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <source>The character record is too short to be a character.</source>
        <translation>Der Charakterdatensatz ist zu kurz für einen Charakter.</translation>
    </message>
    <message>
        <source>inside %1</source>
        <translation>innerhalb von %1</translation>
    </message>
    <message>
        <source>past the record header</source>
        <translation>hinter dem Datensatzkopf</translation>
    </message>
    <message>
        <source>a count, offset or size the editor keeps true; it cannot be set.</source>
        <translation>eine Anzahl, einen Offset oder eine Größe, die der Editor stimmig hält; sie kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>at most %1 characters.</source>
        <translation>höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>neither a number nor a text; it cannot be set.</source>
        <translation>weder eine Zahl noch einen Text; es kann nicht gesetzt werden.</translation>
    </message>
    <message>
        <source>a number from %1 to %2 (%3 byte).</source>
        <translation>eine Zahl von %1 bis %2 (%3 Byte).</translation>
    </message>
    <message>
        <source>a number from %1 to %2 (%3 bytes).</source>
        <translation>eine Zahl von %1 bis %2 (%3 Bytes).</translation>
    </message>
    <message>
        <source>non-party character %1</source>
        <translation>Charakter außerhalb der Gruppe %1</translation>
    </message>
    <message>
        <source>party member %1</source>
        <translation>Gruppenmitglied %1</translation>
    </message>
    <message>
        <source>The file is too short to be a saved game.</source>
        <translation>Die Datei ist zu kurz für einen Spielstand.</translation>
    </message>
    <message>
        <source>The party list is not where a saved game keeps it.</source>
        <translation>Die Gruppenliste steht nicht dort, wo ein Spielstand sie hat.</translation>
    </message>
    <message>
        <source>The file lists more than %1 party members.</source>
        <translation>Die Datei führt mehr als %1 Gruppenmitglieder auf.</translation>
    </message>
    <message>
        <source>The file lists more than %1 characters outside the party.</source>
        <translation>Die Datei führt mehr als %1 Charaktere außerhalb der Gruppe auf.</translation>
    </message>
    <message>
        <source>A character list runs past the end of the file.</source>
        <translation>Eine Charakterliste reicht über das Ende der Datei hinaus.</translation>
    </message>
    <message>
        <source>The record of %1 lies outside its part of the file.</source>
        <translation>Der Datensatz von %1 liegt außerhalb seines Teils der Datei.</translation>
    </message>
    <message>
        <source>The record of %1 is too short to be a character.</source>
        <translation>Der Datensatz von %1 ist zu kurz für einen Charakter.</translation>
    </message>
    <message>
        <source>The game data after the characters starts past the end of the file.</source>
        <translation>Die Spieldaten nach den Charakteren beginnen hinter dem Ende der Datei.</translation>
    </message>
    <message>
        <source>The game data after the characters does not follow the last character record.</source>
        <translation>Die Spieldaten nach den Charakteren folgen nicht auf den letzten Charakterdatensatz.</translation>
    </message>
    <message>
        <source>The non-party list overlaps the party list.</source>
        <translation>Die Liste der Charaktere außerhalb der Gruppe überschneidet sich mit der Gruppenliste.</translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to allocate memory.</source>
        <translation>Es kann kein Speicher belegt werden.</translation>
    </message>
    <message>
        <source>File Format Warning</source>
        <translation>Warnung zum Dateiformat</translation>
    </message>
    <message>
        <source>WARNING! There is a record length disagreement between Wyrmhold and the editor over character %1. (WH: %2 - Editor: %3)

It it recommended you DO NOT save the file as it will most likely be corrupted.

Continue Loading?</source>
        <translation>WARNUNG! Wyrmhold und der Editor sind sich über die Datensatzlänge von Charakter %1 uneinig. (WH: %2 - Editor: %3)

Es wird empfohlen, die Datei NICHT zu speichern, da sie sehr wahrscheinlich beschädigt würde.

Laden fortsetzen?</translation>
    </message>
    <message>
        <source>The backup could not be written (%1). Save without a backup?</source>
        <translation>Die Sicherung konnte nicht geschrieben werden (%1). Ohne Sicherung speichern?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation>Sollen die Änderungen an %1 gespeichert werden?</translation>
    </message>
    <message>
        <source>Discard the changes to %1?</source>
        <translation>Die Änderungen an %1 verwerfen?</translation>
    </message>
    <message>
        <source>This file cannot be opened as an exported character: %1</source>
        <translation>Diese Datei kann nicht als exportierter Charakter geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The record of %1 cannot be edited: %2 It was not imported.</source>
        <translation>Der Datensatz von %1 kann nicht bearbeitet werden: %2 Er wurde nicht importiert.</translation>
    </message>
    <message>
        <source>Nothing was saved: the file could not be read to check it for changes on disk.</source>
        <translation>Nichts wurde gespeichert: Die Datei konnte nicht gelesen werden, um sie auf Änderungen auf dem Datenträger zu prüfen.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Nothing was saved.</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Saving will replace those changes. Save anyway?</source>
        <translation>%1 wurde seit dem Öffnen auf dem Datenträger geändert. Speichern ersetzt diese Änderungen. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>This file cannot be opened as a saved game: %1</source>
        <translation>Diese Datei kann nicht als Spielstand geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Unable to create the edit buffers.</source>
        <translation>Die Bearbeitungspuffer können nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to create edit buffers.</source>
        <translation>Bearbeitungspuffer können nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to create the reconstruction buffer.</source>
        <translation>Der Puffer für den Neuaufbau kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to create the reconstruction buffer. Cannot save.</source>
        <translation>Der Puffer für den Neuaufbau kann nicht angelegt werden. Speichern nicht möglich.</translation>
    </message>
    <message>
        <source>File Saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>its known spell table lies outside the record.</source>
        <translation>seine Tabelle der bekannten Zauber liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>its memorization table lies outside the record.</source>
        <translation>seine Einprägetabelle liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>its memorized spell table lies outside the record.</source>
        <translation>seine Tabelle der eingeprägten Zauber liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>its item slot table lies outside the record.</source>
        <translation>seine Tabelle der Gegenstandsplätze liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>its item table lies outside the record.</source>
        <translation>seine Gegenstandstabelle liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>its effect table lies outside the record.</source>
        <translation>seine Effekttabelle liegt außerhalb des Datensatzes.</translation>
    </message>
    <message>
        <source>it lists %1 known spells, and the editor holds at most %2.</source>
        <translation>er führt %1 bekannte Zauber auf, und der Editor fasst höchstens %2.</translation>
    </message>
    <message>
        <source>it needs %1 spell level rows, and the editor holds at most %2.</source>
        <translation>er braucht %1 Zeilen für Zaubergrade, und der Editor fasst höchstens %2.</translation>
    </message>
    <message>
        <source>Unknown spell type. Cannot load.</source>
        <translation>Unbekannte Zauberart. Laden nicht möglich.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error adding a memorized spell to the list of known spells. Cannot Load.</source>
        <translation>Fehler beim Hinzufügen eines eingeprägten Zaubers zur Liste der bekannten Zauber. Laden nicht möglich.</translation>
    </message>
    <message>
        <source>Unkown spell type. Cannot load.</source>
        <translation>Unbekannte Zauberart. Laden nicht möglich.</translation>
    </message>
    <message>
        <source>The record of %1 cannot be edited: %2 The rest of the file can still be edited.</source>
        <translation>Der Datensatz von %1 kann nicht bearbeitet werden: %2 Der Rest der Datei kann weiter bearbeitet werden.</translation>
    </message>
    <message>
        <source>Unknown equipment position.</source>
        <translation>Unbekannter Ausrüstungsplatz.</translation>
    </message>
    <message>
        <source>There has been an error recreating the game information from the source buffer. Unable to save the changes.</source>
        <translation>Beim Wiederherstellen der Spieldaten aus dem Quellpuffer ist ein Fehler aufgetreten. Die Änderungen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot create copy buffer. Unable to save data.</source>
        <translation>Der Kopierpuffer kann nicht angelegt werden. Die Daten können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte geben Sie eine ganze Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie nicht mehr als %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>This file cannot be opened: it is larger than any file the game writes.</source>
        <translation>Diese Datei kann nicht geöffnet werden: Sie ist größer als jede Datei, die das Spiel schreibt.</translation>
    </message>
    <message>
        <source>This attempts to reconstruct a corrupted save game file. A &apos;Wyrmhold.bak&apos; file will be created and &apos;Wyrmhold.gam&apos; will be recreated. If the reconstruction causes problems rename &apos;Wyrmhold.bak&apos; to &apos;Wyrmhold.gam&apos; to undo the changes.
<byte value="xd"/>
<byte value="xd"/>Reconstruct file now?</source>
        <translation>Hiermit wird versucht, einen beschädigten Spielstand neu aufzubauen. Eine Datei &apos;Wyrmhold.bak&apos; wird angelegt und &apos;Wyrmhold.gam&apos; neu erstellt. Macht der Neuaufbau Probleme, benennen Sie &apos;Wyrmhold.bak&apos; in &apos;Wyrmhold.gam&apos; um, um die Änderungen rückgängig zu machen.
<byte value="xd"/>
<byte value="xd"/>Datei jetzt neu aufbauen?</translation>
    </message>
    <message>
        <source>Reconstruct Saved Game File</source>
        <translation>Spielstand neu aufbauen</translation>
    </message>
    <message>
        <source>Bad Data</source>
        <translation>Fehlerhafte Daten</translation>
    </message>
    <message>
        <source>Reconstruction Error</source>
        <translation>Fehler beim Neuaufbau</translation>
    </message>
    <message>
        <source>Reconstruction Complete</source>
        <translation>Neuaufbau abgeschlossen</translation>
    </message>
    <message>
        <source>The saved game file has been reconstructed.<byte value="xd"/>
<byte value="xd"/>
Inventory: If you had any messages related to inventory you will have to reposition your equipment in the game (you&apos;ll find objects where they don&apos;t belong). All of your equipment should be there, however.</source>
        <translation>Der Spielstand wurde neu aufgebaut.<byte value="xd"/>
<byte value="xd"/>
Inventar: Gab es Meldungen zum Inventar, müssen Sie Ihre Ausrüstung im Spiel neu anordnen (Gegenstände liegen dann an falschen Plätzen). Ihre gesamte Ausrüstung sollte aber vorhanden sein.</translation>
    </message>
    <message>
        <source>The rebuilt file would be longer than the original; two characters may share one record. Can&apos;t repair.</source>
        <translation>Die neu aufgebaute Datei wäre länger als das Original; zwei Charaktere teilen sich womöglich einen Datensatz. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The party list</source>
        <translation>Die Gruppenliste</translation>
    </message>
    <message>
        <source>The file is too short to be a saved game. Can&apos;t repair.</source>
        <translation>Die Datei ist zu kurz für einen Spielstand. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The file lists more than %1 party members. Can&apos;t repair.</source>
        <translation>Die Datei führt mehr als %1 Gruppenmitglieder auf. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The file lists more than %1 characters outside the party. Can&apos;t repair.</source>
        <translation>Die Datei führt mehr als %1 Charaktere außerhalb der Gruppe auf. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The party list overlaps the file header. Can&apos;t repair.</source>
        <translation>Die Gruppenliste überschneidet sich mit dem Dateikopf. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The party list runs past the end of the file. Can&apos;t repair.</source>
        <translation>Die Gruppenliste reicht über das Ende der Datei hinaus. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The non-party list runs past the end of the file. Can&apos;t repair.</source>
        <translation>Die Liste der Charaktere außerhalb der Gruppe reicht über das Ende der Datei hinaus. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The header&apos;s inner tail offset points past the end of the file. Can&apos;t repair.</source>
        <translation>Der innere Offset des Dateiendes im Kopf zeigt hinter das Ende der Datei. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>%1: the record lies outside the file. Can&apos;t repair.</source>
        <translation>%1: Der Datensatz liegt außerhalb der Datei. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>%1: the record header</source>
        <translation>%1: der Datensatzkopf</translation>
    </message>
    <message>
        <source>Mismatched known spell offset -- repaired.</source>
        <translation>Falscher Offset der bekannten Zauber -- repariert.</translation>
    </message>
    <message>
        <source>%1: the known spell list</source>
        <translation>%1: die Liste der bekannten Zauber</translation>
    </message>
    <message>
        <source>Mismatch in count of known spells -- repaired.</source>
        <translation>Falsche Anzahl bekannter Zauber -- repariert.</translation>
    </message>
    <message>
        <source>Incorrect memorized info block -- repaired.</source>
        <translation>Fehlerhafter Einprägeblock -- repariert.</translation>
    </message>
    <message>
        <source>%1: the memorization table</source>
        <translation>%1: die Einprägetabelle</translation>
    </message>
    <message>
        <source>Mismatched memorized spell offset -- repaired.</source>
        <translation>Falscher Offset der eingeprägten Zauber -- repariert.</translation>
    </message>
    <message>
        <source>%1: the memorized spell list</source>
        <translation>%1: die Liste der eingeprägten Zauber</translation>
    </message>
    <message>
        <source>Mismatch in count of memorized spells -- repaired.</source>
        <translation>Falsche Anzahl eingeprägter Zauber -- repariert.</translation>
    </message>
    <message>
        <source>Incorrect item slot info block -- repaired.</source>
        <translation>Fehlerhafter Block der Gegenstandsplätze -- repariert.</translation>
    </message>
    <message>
        <source>%1: the item slot table</source>
        <translation>%1: die Tabelle der Gegenstandsplätze</translation>
    </message>
    <message>
        <source>%1: the item list</source>
        <translation>%1: die Gegenstandsliste</translation>
    </message>
    <message>
        <source>Invalid spell. Can&apos;t repair.</source>
        <translation>Ungültiger Zauber. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Invalid wizard spell level. Can&apos;t repair.</source>
        <translation>Ungültiger Grad eines Magierzaubers. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Invalid priest spell level. Can&apos;t repair.</source>
        <translation>Ungültiger Grad eines Priesterzaubers. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Innate spell found without the innate memorized info block. Can&apos;t repair.</source>
        <translation>Angeborener Zauber ohne den Einprägeblock für angeborene Zauber gefunden. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Unknown spell type. Can&apos;t repair.</source>
        <translation>Unbekannte Zauberart. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>%1: the memorized spell %2 has no row in the memorization table (it has %3 rows). Can&apos;t repair.</source>
        <translation>%1: Der eingeprägte Zauber %2 hat keine Zeile in der Einprägetabelle (sie hat %3 Zeilen). Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Error locating corrupted items, cannot repair.</source>
        <translation>Fehler beim Auffinden beschädigter Gegenstände, Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Too many items to repair. Clear up a few spots in inventory and try again.</source>
        <translation>Zu viele Gegenstände für die Reparatur. Machen Sie einige Plätze im Inventar frei und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Corrupt Inventory -- repaired.</source>
        <translation>Beschädigtes Inventar -- repariert.</translation>
    </message>
    <message>
        <source>Non party characters mismatched -- repaired.</source>
        <translation>Charaktere außerhalb der Gruppe falsch zugeordnet -- repariert.</translation>
    </message>
    <message>
        <source>The non-party list</source>
        <translation>Die Liste der Charaktere außerhalb der Gruppe</translation>
    </message>
    <message>
        <source>Non-party character %1: the record</source>
        <translation>Charakter außerhalb der Gruppe %1: der Datensatz</translation>
    </message>
    <message>
        <source>The header&apos;s inner tail offset points outside the tail. Can&apos;t repair.</source>
        <translation>Der innere Offset des Dateiendes im Kopf zeigt aus dem Dateiende heraus. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The tail</source>
        <translation>Das Dateiende</translation>
    </message>
    <message>
        <source>%1 runs past the end of the file. Can&apos;t repair.</source>
        <translation>%1 reicht über das Ende der Datei hinaus. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Party member %1</source>
        <translation>Gruppenmitglied %1</translation>
    </message>
    <message>
        <source>The rebuilt file would still not open: %1 Can&apos;t repair.</source>
        <translation>Die neu aufgebaute Datei ließe sich immer noch nicht öffnen: %1 Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>The rebuilt file&apos;s inner tail offset would point past its end. Can&apos;t repair.</source>
        <translation>Der innere Offset des Dateiendes der neu aufgebauten Datei zeigte hinter ihr Ende. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>%1: the rebuilt record&apos;s length disagrees with its counts. Can&apos;t repair.</source>
        <translation>%1: Die Länge des neu aufgebauten Datensatzes passt nicht zu seinen Anzahlen. Reparatur nicht möglich.</translation>
    </message>
    <message>
        <source>Unable to create a backup file. Repair canceled.</source>
        <translation>Es kann keine Sicherungsdatei angelegt werden. Reparatur abgebrochen.</translation>
    </message>
    <message>
        <source>Unable to read the saved game.</source>
        <translation>Der Spielstand kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to open the save file.</source>
        <translation>Die Spielstanddatei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1: this is the saved game file itself</source>
        <translation>%1: Das ist die Spielstanddatei selbst</translation>
    </message>
    <message>
        <source>Unable to open the saved game file for writing.</source>
        <translation>Die Spielstanddatei kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to read the backup %1 (%2).</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Unable to write %1; it was not changed.</source>
        <translation>%1 kann nicht geschrieben werden; die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Unable to write %1 (%2); it was not changed.</source>
        <translation>%1 kann nicht geschrieben werden (%2); die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The file was not saved: there is no data folder to keep its backup in.</source>
        <translation>Die Datei wurde nicht gespeichert: Es gibt keinen Datenordner für ihre Sicherung.</translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation>es gibt keinen Datenordner</translation>
    </message>
    <message>
        <source>The file was not saved: its backup could not be written to %1 (%2).</source>
        <translation>Die Datei wurde nicht gespeichert: Ihre Sicherung konnte nicht nach %1 geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: %2</source>
        <translation>%1 kann seinen Kopf nicht für einen Export hergeben: %2</translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it cannot be read.</source>
        <translation>%1 kann seinen Kopf nicht für einen Export hergeben: Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it cannot be read (%2).</source>
        <translation>%1 kann seinen Kopf nicht für einen Export hergeben: Die Datei kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it is too large to read.</source>
        <translation>%1 kann seinen Kopf nicht für einen Export hergeben: Die Datei ist zu groß zum Lesen.</translation>
    </message>
    <message>
        <source>%1 It was passed over.</source>
        <translation>%1 Sie wurde übergangen.</translation>
    </message>
    <message>
        <source>Unable to read the exported character to take the header from.</source>
        <translation>Der exportierte Charakter, von dem der Kopf übernommen wird, kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation>%1 ist bereits vorhanden. Überschreiben?</translation>
    </message>
    <message>
        <source>Unable to write the exported character.</source>
        <translation>Der exportierte Charakter kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Character Exported.</source>
        <translation>Charakter exportiert.</translation>
    </message>
    <message>
        <source>A save needs a name.</source>
        <translation>Ein Spielstand braucht einen Namen.</translation>
    </message>
    <message>
        <source>A save&apos;s name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation>Der Name eines Spielstands darf weder / \ : * ? &quot; &lt; &gt; | noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A save&apos;s name cannot end in a dot or a space.</source>
        <translation>Der Name eines Spielstands darf nicht auf einen Punkt oder ein Leerzeichen enden.</translation>
    </message>
    <message>
        <source>A save&apos;s name can be at most %1 bytes long.</source>
        <translation>Der Name eines Spielstands darf höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <source>Save As New Game makes a new saved game; an exported character is saved with Save.</source>
        <translation>„Als neues Spiel speichern“ legt einen neuen Spielstand an; ein exportierter Charakter wird mit „Speichern“ gespeichert.</translation>
    </message>
    <message>
        <source>Save As New Game needs a saved game that lies in a save or mpsave folder of the game.</source>
        <translation>„Als neues Spiel speichern“ braucht einen Spielstand, der in einem Ordner save oder mpsave des Spiels liegt.</translation>
    </message>
    <message>
        <source>There is no save number left in %1.</source>
        <translation>In %1 ist keine Spielstandnummer mehr frei.</translation>
    </message>
    <message>
        <source>Unable to make the folder of the new save.</source>
        <translation>Der Ordner des neuen Spielstands kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to list the files of the save.</source>
        <translation>Die Dateien des Spielstands können nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Unable to copy the save&apos;s files.</source>
        <translation>Die Dateien des Spielstands können nicht kopiert werden.</translation>
    </message>
    <message>
        <source>What is not a regular file was left out of the new save.</source>
        <translation>Was keine reguläre Datei ist, wurde im neuen Spielstand ausgelassen.</translation>
    </message>
    <message>
        <source>There is no exported character to take the header from. Part of an exported character&apos;s header is written by the game and not described anywhere, so the editor copies it from a file the game wrote rather than make it up. Export any character from the game once (it goes to the game&apos;s Characters folder), then export again.</source>
        <translation>Es gibt keinen exportierten Charakter, von dem der Kopf übernommen werden kann. Einen Teil des Kopfes eines exportierten Charakters schreibt das Spiel, ohne dass er irgendwo beschrieben ist; daher kopiert der Editor ihn aus einer Datei des Spiels, statt ihn zu erfinden. Exportieren Sie einmal einen beliebigen Charakter aus dem Spiel (er landet im Ordner „Characters“ des Spiels) und exportieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Unable to find Wyrmhold. Use the Settings menu option to change the path.</source>
        <translation>Wyrmhold wurde nicht gefunden. Ändern Sie den Pfad im Menü „Einstellungen“.</translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation>Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Unable to find Wyrmhold. Set the path under the Settings menu option.</source>
        <translation>Wyrmhold wurde nicht gefunden. Legen Sie den Pfad im Menü „Einstellungen“ fest.</translation>
    </message>
</context>
<context>
    <name>wh::DialogControls</name>
    <message>
        <source>&amp;Lg Sword</source>
        <translation>&amp;Gr. Schwert</translation>
    </message>
    <message>
        <source>&amp;Sm Sword</source>
        <translation>&amp;Kl. Schwert</translation>
    </message>
    <message>
        <source>&amp;Bow</source>
        <translation>&amp;Bogen</translation>
    </message>
    <message>
        <source>S&amp;pear</source>
        <translation>S&amp;peer</translation>
    </message>
    <message>
        <source>Bl&amp;unt</source>
        <translation>St&amp;umpf</translation>
    </message>
    <message>
        <source>Spi&amp;ked</source>
        <translation>Stac&amp;hel</translation>
    </message>
    <message>
        <source>&amp;Axe</source>
        <translation>&amp;Axt</translation>
    </message>
    <message>
        <source>&amp;Missile</source>
        <translation>&amp;Fernwaffe</translation>
    </message>
</context>
<context>
    <name>wh::EditActions</name>
    <message>
        <source>&amp;Undo Typing</source>
        <translation>&amp;Rückgängig: Eingabe</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation>&amp;Wiederholen: Eingabe</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>wh::EditSteps</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Strength +</source>
        <translation>Stärke +</translation>
    </message>
    <message>
        <source>Dexterity</source>
        <translation>Geschicklichkeit</translation>
    </message>
    <message>
        <source>Constitution</source>
        <translation>Konstitution</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Erfahrung</translation>
    </message>
    <message>
        <source>Base HP</source>
        <translation>Basis-TP</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Magical Abilities</source>
        <translation>Magische Fähigkeiten</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
    <message>
        <source>Thieving Skills</source>
        <translation>Diebesfähigkeiten</translation>
    </message>
    <message>
        <source>Proficiencies</source>
        <translation>Fertigkeiten</translation>
    </message>
    <message>
        <source>Weapon Proficiencies</source>
        <translation>Waffenfertigkeiten</translation>
    </message>
    <message>
        <source>Dual Only - First Class</source>
        <translation>Nur Doppelklasse - 1. Klasse</translation>
    </message>
    <message>
        <source>Party Location</source>
        <translation>Gruppenposition</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Record Field</source>
        <translation>Datensatzfeld</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set All Qty</source>
        <translation>Alle Mengen</translation>
    </message>
</context>
<context>
    <name>wh::EquipmentList</name>
    <message>
        <source>Equipment</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>wh::FormControls</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wh::QtMessages</name>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>wh::Vocabulary</name>
    <message>
        <source>Helm</source>
        <translation>Helm</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Schild</translation>
    </message>
    <message>
        <source>Gauntlet</source>
        <translation>Handschuhe</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation>Amulett</translation>
    </message>
    <message>
        <source>Belt</source>
        <translation>Gürtel</translation>
    </message>
    <message>
        <source>Boots</source>
        <translation>Stiefel</translation>
    </message>
    <message>
        <source>Weap 1</source>
        <translation>Waffe 1</translation>
    </message>
    <message>
        <source>Weap 2</source>
        <translation>Waffe 2</translation>
    </message>
    <message>
        <source>Weap 3</source>
        <translation>Waffe 3</translation>
    </message>
    <message>
        <source>Weap 4</source>
        <translation>Waffe 4</translation>
    </message>
    <message>
        <source>Quiv 1</source>
        <translation>Köcher 1</translation>
    </message>
    <message>
        <source>Quiv 2</source>
        <translation>Köcher 2</translation>
    </message>
    <message>
        <source>Quiv 3</source>
        <translation>Köcher 3</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Cloak</source>
        <translation>Umhang</translation>
    </message>
    <message>
        <source>Quick 1</source>
        <translation>Schnell 1</translation>
    </message>
    <message>
        <source>Quick 2</source>
        <translation>Schnell 2</translation>
    </message>
    <message>
        <source>Quick 3</source>
        <translation>Schnell 3</translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Missile</source>
        <translation>Geschoss</translation>
    </message>
    <message>
        <source>Boot</source>
        <translation>Stiefel</translation>
    </message>
    <message>
        <source>Potion</source>
        <translation>Trank</translation>
    </message>
    <message>
        <source>Wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Schriftrolle</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Versch.</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Half-Elf</source>
        <translation>Halbelf</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halbling</translation>
    </message>
    <message>
        <source>Gnome</source>
        <translation>Gnom</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Cleric</source>
        <translation>Kleriker</translation>
    </message>
    <message>
        <source>Thief</source>
        <translation>Dieb</translation>
    </message>
    <message>
        <source>Bard</source>
        <translation>Barde</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>Fighter/Mage</source>
        <translation>Kämpfer/Magier</translation>
    </message>
    <message>
        <source>Fighter/Cleric</source>
        <translation>Kämpfer/Kleriker</translation>
    </message>
    <message>
        <source>Fighter/Thief</source>
        <translation>Kämpfer/Dieb</translation>
    </message>
    <message>
        <source>Fighter/Mage/Thief</source>
        <translation>Kämpfer/Magier/Dieb</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druide</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Waldläufer</translation>
    </message>
    <message>
        <source>Mage/Thief</source>
        <translation>Magier/Dieb</translation>
    </message>
    <message>
        <source>Cleric/Mage</source>
        <translation>Kleriker/Magier</translation>
    </message>
    <message>
        <source>Cleric/Thief</source>
        <translation>Kleriker/Dieb</translation>
    </message>
    <message>
        <source>Fighter/Druid</source>
        <translation>Kämpfer/Druide</translation>
    </message>
    <message>
        <source>Fighter/Mage/Cleric</source>
        <translation>Kämpfer/Magier/Kleriker</translation>
    </message>
    <message>
        <source>Cleric/Ranger</source>
        <translation>Kleriker/Waldläufer</translation>
    </message>
    <message>
        <source>Lawful Good</source>
        <translation>Rechtschaffen gut</translation>
    </message>
    <message>
        <source>Neutral Good</source>
        <translation>Neutral gut</translation>
    </message>
    <message>
        <source>Chaotic Good</source>
        <translation>Chaotisch gut</translation>
    </message>
    <message>
        <source>Lawful Neutral</source>
        <translation>Rechtschaffen neutral</translation>
    </message>
    <message>
        <source>True Neutral</source>
        <translation>Absolut neutral</translation>
    </message>
    <message>
        <source>Chaotic Neutral</source>
        <translation>Chaotisch neutral</translation>
    </message>
    <message>
        <source>Lawful Evil</source>
        <translation>Rechtschaffen böse</translation>
    </message>
    <message>
        <source>Neutral Evil</source>
        <translation>Neutral böse</translation>
    </message>
    <message>
        <source>Chaotic Evil</source>
        <translation>Chaotisch böse</translation>
    </message>
    <message>
        <source>Abjurer</source>
        <translation>Bannmagier</translation>
    </message>
    <message>
        <source>Conjurer</source>
        <translation>Beschwörer</translation>
    </message>
    <message>
        <source>Diviner</source>
        <translation>Erkenntnismagier</translation>
    </message>
    <message>
        <source>Enchanter</source>
        <translation>Verzauberer</translation>
    </message>
    <message>
        <source>Illusionist</source>
        <translation>Illusionist</translation>
    </message>
    <message>
        <source>Invoker</source>
        <translation>Hervorrufer</translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation>Nekromant</translation>
    </message>
    <message>
        <source>Transmuter</source>
        <translation>Verwandler</translation>
    </message>
    <message>
        <source>No Specialty</source>
        <translation>Keine Spezialisierung</translation>
    </message>
    <message>
        <source>Carrion Crawler</source>
        <translation>Aaskriecher</translation>
    </message>
    <message>
        <source>Ettercap</source>
        <translation>Ettercap</translation>
    </message>
    <message>
        <source>Ghoul</source>
        <translation>Ghul</translation>
    </message>
    <message>
        <source>Gibberling</source>
        <translation>Gibberling</translation>
    </message>
    <message>
        <source>Gnoll</source>
        <translation>Gnoll</translation>
    </message>
    <message>
        <source>Hobgoblin</source>
        <translation>Hobgoblin</translation>
    </message>
    <message>
        <source>Kobold</source>
        <translation>Kobold</translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation>Oger</translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation>Skelett</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spinne</translation>
    </message>
    <message>
        <source>Innate</source>
        <translation>Angeboren</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Priest</source>
        <translation>Priester</translation>
    </message>
</context>
</TS>
