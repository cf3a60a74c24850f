<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>wh::CAboutDlg</name>
    <message>
        <source>About WHEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CAppearanceDlg</name>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gender</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CChangeNameDlg</name>
    <message>
        <source>Change Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CCharacteristicsDlg</name>
    <message>
        <source>&amp;Sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mage Specialty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown value, unable to save changes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CDualClassDlg</name>
    <message>
        <source>Dual Class First Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First Class Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Class Weapon Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CEditItemDlg</name>
    <message>
        <source>&amp;Armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Am&amp;ulets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;oots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;elts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cloaks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gauntlets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Helms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missi&amp;les</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Potions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scrolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiel&amp;ds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapo&amp;ns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CGameLocationDlg</name>
    <message>
        <source>Game Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Path to Wyrmhold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CLocationDlg</name>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadrant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(choose map quadrant)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CMagicalAbilitiesDlg</name>
    <message>
        <source>Magical Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic &amp;Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Can Memorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memorized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Available Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Known Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memorize All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Memorized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Saved Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Exported Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expor&amp;t Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Character...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As New Game...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;Location...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Record Fields...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About WHEdit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View ReadMe.txt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CMemorizeCountDlg</name>
    <message>
        <source>Memorize how many times?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::COpenExportedCharDlg</name>
    <message>
        <source>Open Exported Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::COpenSavedGameDlg</name>
    <message>
        <source>Open Saved Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Single Player Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Multiplayer Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CProficienciesDlg</name>
    <message>
        <source>Base &amp;THAC0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base A&amp;C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Magic Resist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Attacks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Racial Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CQuadButton</name>
    <message>
        <source>Owner draw button failed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CRecordFieldsDlg</name>
    <message>
        <source>%1 — the party&apos;s, shown as Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — the character&apos;s, shown as Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — the character&apos;s own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Fields — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A count, offset or size: kept true by the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>characters of Latin-1 only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor writes this field from other values when it saves, so it cannot be changed here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CRestoreBackupDlg</name>
    <message>
        <source>Restore Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of %1, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    (first copy, always kept)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CSaveAsNewGameDlg</name>
    <message>
        <source>Save As New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name of the new save:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CSavingThrowsDlg</name>
    <message>
        <source>Paralyze/Poison/&amp;Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rod/Staff/Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Petrify/Polymorph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Breath Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CThievingSkillsDlg</name>
    <message>
        <source>&amp;Pick Pockets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Detect Traps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stealth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thieving Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigned Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Race Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dex Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CWHEditApp</name>
    <message>
        <source>Restore Backup: Choose the File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved games and characters (*.gam *.GAM *.chr *.CHR);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no backup of %1 yet. One is kept each time the editor first saves over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of %1 taken %2 was put back. The file it replaced was kept as a backup; Restore Backup lists it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of %1 taken %2 was put back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New Game makes a new saved game; an exported character is saved with Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Character: Choose a Character the Game Exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported characters (*.chr *.CHR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game looks for exported characters in its Characters folder, and there is none in %1 yet. Make it, so the game finds the character you export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to make the Characters folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Character</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CWHEditView</name>
    <message>
        <source>Set All Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stre&amp;ngth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength &amp;+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexterit&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constit&amp;ution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wisdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char&amp;isma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xperience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Base HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Magical Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;aving Throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Thieving Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;oficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon &amp;Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dual Only - First Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party &amp;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appea&amp;rance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CWeaponProficienciesDlg</name>
    <message>
        <source>Weapon Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::CoreText</name>
    <message>
        <source>The file is too short to be an exported character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character record does not start where exported characters keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character record runs past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character record is too short to be a character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inside %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>past the record header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a count, offset or size the editor keeps true; it cannot be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither a number nor a text; it cannot be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2 (%3 byte).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number from %1 to %2 (%3 bytes).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non-party character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>party member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too short to be a saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party list is not where a saved game keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists more than %1 party members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists more than %1 characters outside the party.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A character list runs past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 lies outside its part of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 is too short to be a character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game data after the characters starts past the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game data after the characters does not follow the last character record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The non-party list overlaps the party list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to allocate memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Format Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING! There is a record length disagreement between Wyrmhold and the editor over character %1. (WH: %2 - Editor: %3)

It it recommended you DO NOT save the file as it will most likely be corrupted.

Continue Loading?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup could not be written (%1). Save without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened as an exported character: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 cannot be edited: %2 It was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved: the file could not be read to check it for changes on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened. Saving will replace those changes. Save anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened as a saved game: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the edit buffers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create edit buffers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the reconstruction buffer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the reconstruction buffer. Cannot save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its known spell table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its memorization table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its memorized spell table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its item slot table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its item table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its effect table lies outside the record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists %1 known spells, and the editor holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it needs %1 spell level rows, and the editor holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown spell type. Cannot load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding a memorized spell to the list of known spells. Cannot Load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unkown spell type. Cannot load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record of %1 cannot be edited: %2 The rest of the file can still be edited.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown equipment position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error recreating the game information from the source buffer. Unable to save the changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create copy buffer. Unable to save data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file cannot be opened: it is larger than any file the game writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This attempts to reconstruct a corrupted save game file. A &apos;Wyrmhold.bak&apos; file will be created and &apos;Wyrmhold.gam&apos; will be recreated. If the reconstruction causes problems rename &apos;Wyrmhold.bak&apos; to &apos;Wyrmhold.gam&apos; to undo the changes.
<byte value="xd"/>
<byte value="xd"/>Reconstruct file now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconstruct Saved Game File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconstruction Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconstruction Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved game file has been reconstructed.<byte value="xd"/>
<byte value="xd"/>
Inventory: If you had any messages related to inventory you will have to reposition your equipment in the game (you&apos;ll find objects where they don&apos;t belong). All of your equipment should be there, however.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuilt file would be longer than the original; two characters may share one record. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too short to be a saved game. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists more than %1 party members. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file lists more than %1 characters outside the party. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party list overlaps the file header. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The party list runs past the end of the file. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The non-party list runs past the end of the file. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header&apos;s inner tail offset points past the end of the file. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the record lies outside the file. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the record header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatched known spell offset -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the known spell list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatch in count of known spells -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect memorized info block -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the memorization table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatched memorized spell offset -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the memorized spell list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatch in count of memorized spells -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect item slot info block -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the item slot table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the item list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid spell. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid wizard spell level. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid priest spell level. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innate spell found without the innate memorized info block. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown spell type. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the memorized spell %2 has no row in the memorization table (it has %3 rows). Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error locating corrupted items, cannot repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many items to repair. Clear up a few spots in inventory and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrupt Inventory -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non party characters mismatched -- repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The non-party list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non-party character %1: the record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header&apos;s inner tail offset points outside the tail. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs past the end of the file. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party member %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuilt file would still not open: %1 Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rebuilt file&apos;s inner tail offset would point past its end. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the rebuilt record&apos;s length disagrees with its counts. Can&apos;t repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create a backup file. Repair canceled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the save file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: this is the saved game file itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the saved game file for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the backup %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1; it was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write %1 (%2); it was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not saved: there is no data folder to keep its backup in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no data folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not saved: its backup could not be written to %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it cannot be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot give its header to an export: it is too large to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 It was passed over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read the exported character to take the header from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write the exported character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character Exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save&apos;s name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save&apos;s name cannot end in a dot or a space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A save&apos;s name can be at most %1 bytes long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New Game makes a new saved game; an exported character is saved with Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New Game needs a saved game that lies in a save or mpsave folder of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no save number left in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to make the folder of the new save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to list the files of the save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to copy the save&apos;s files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is not a regular file was left out of the new save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no exported character to take the header from. Part of an exported character&apos;s header is written by the game and not described anywhere, so the editor copies it from a file the game wrote rather than make it up. Export any character from the game once (it goes to the game&apos;s Characters folder), then export again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find Wyrmhold. Use the Settings menu option to change the path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to find Wyrmhold. Set the path under the Settings menu option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::DialogControls</name>
    <message>
        <source>&amp;Lg Sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sm Sword</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;pear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bl&amp;unt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spi&amp;ked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Axe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Missile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::EditActions</name>
    <message>
        <source>&amp;Undo Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::EditSteps</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dexterity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constitution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experience</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magical Abilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thieving Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon Proficiencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual Only - First Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Qty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::EquipmentList</name>
    <message>
        <source>Equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::FormControls</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::QtMessages</name>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>wh::Vocabulary</name>
    <message>
        <source>Helm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Armor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gauntlet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amulet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weap 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weap 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weap 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weap 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiv 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiv 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiv 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Human</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Half-Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gnome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Cleric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Mage/Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mage/Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleric/Mage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleric/Thief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Druid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fighter/Mage/Cleric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleric/Ranger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawful Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaotic Good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawful Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaotic Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lawful Evil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Evil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chaotic Evil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abjurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conjurer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diviner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enchanter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illusionist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Necromancer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmuter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Specialty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carrion Crawler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ettercap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ghoul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gibberling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gnoll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hobgoblin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kobold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ogre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skeleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
