/*
 * Moves settings between a CAppSettings object and the root of a CConfigStore through one table,
 * whose rows pair a key name with a pointer to the member holding its value. Load walks the whole
 * table, while Store and GetValueText look rows up by name, so a new root setting needs a row
 * there to take part in all three. m_strWebFontService and m_arrFileTypes have no row: Load leaves
 * them as they are, and CBriselApp reads and writes the file types in a group of their own.
 */
#include "app/AppSettings.h"

// Each rule is split at the bar and matched by CBriselApp::GetPublishSubFolder in lower case:
// photo.JPG finds jpg|images and goes to images, while photo.jpeg finds no rule here and gets an
// empty sub-folder. LoadFileTypes also falls back to this list when the stored count is zero or
// less.
wxArrayString CAppSettings::DefaultFileTypes()
{
    wxArrayString types;
    types.Add("bmp|images");
    types.Add("jpg|images");
    types.Add("gif|images");
    types.Add("png|images");
    types.Add("js|js");
    return types;
}

CAppSettings& GetAppSettings()
{
    // Built at the first call, so code that runs during static initialisation can use it too. That
    // construction is thread-safe, but later access to the members takes no lock.
    static CAppSettings settings;
    return settings;
}

#include "app/ConfigStore.h"

#include <wx/filename.h>

#include <climits>
#include <vector>

namespace
{
enum class KeyType
{
    Bool,
    Int,
    String,
    Colour
};

// One row of the table. Only the member pointer that matches type is set and the others are null,
// so code must switch on type before it applies one to an object. min and max count for Int rows
// alone.
struct SettingKey
{
    const char* name;
    KeyType type;
    bool CAppSettings::*boolMember;
    int CAppSettings::*intMember;
    wxString CAppSettings::*stringMember;
    wxColour CAppSettings::*colourMember;
    int min;
    int max;
};

SettingKey B(const char* name, bool CAppSettings::*member)
{
    return {name, KeyType::Bool, member, nullptr, nullptr, nullptr, 0, 0};
}
// Without explicit limits the whole int range is allowed. The limits are passed on reading only;
// Store hands the member to WriteInt unchanged.
SettingKey I(const char* name, int CAppSettings::*member, int min = INT_MIN, int max = INT_MAX)
{
    return {name, KeyType::Int, nullptr, member, nullptr, nullptr, min, max};
}
SettingKey S(const char* name, wxString CAppSettings::*member)
{
    return {name, KeyType::String, nullptr, nullptr, member, nullptr, 0, 0};
}
SettingKey C(const char* name, wxColour CAppSettings::*member)
{
    return {name, KeyType::Colour, nullptr, nullptr, nullptr, member, 0, 0};
}

// The root keys in the order they are read.
const std::vector<SettingKey>& Keys()
{
    // FindKey hands out pointers into this vector; they stay valid because it is built once and
    // never changed.
    static const std::vector<SettingKey> keys = {
        B("CopyTemplates", &CAppSettings::m_bCopyTemplates),
        B("CopyThemes", &CAppSettings::m_bCopyThemes),
        S("RemovedThemes", &CAppSettings::m_strRemovedThemes),
        B("ShowGrid", &CAppSettings::m_bShowGrid),
        B("SnapToGrid", &CAppSettings::m_bSnapToGrid),
        B("ShowRulers", &CAppSettings::m_bShowRulers),
        B("ShowBreakPointsToolbar", &CAppSettings::m_bShowBreakPointsToolbar),
        B("ShowRulerGuides", &CAppSettings::m_bShowRulerGuides),
        B("SnapToGuideLines", &CAppSettings::m_bSnapToGuideLines),
        B("RulerGuidesOnTop", &CAppSettings::m_bRulerGuidesOnTop),
        B("GridOnTop", &CAppSettings::m_bGridOnTop),
        B("ShowOutlines", &CAppSettings::m_bShowOutlines),
        B("ShowTableCellOutlines", &CAppSettings::m_bShowTableCellOutlines),
        // A grid finer than 4 pixels cannot be drawn or used.
        I("HorzSpace", &CAppSettings::m_nHorzSpace, 4),
        I("VertSpace", &CAppSettings::m_nVertSpace, 4),
        B("WebSafeFonts", &CAppSettings::m_bWebSafeFonts),
        B("IncludePageNameInID", &CAppSettings::m_bIncludePageNameInID),
        S("ImagesPrefix", &CAppSettings::m_strImagesPrefix),
        B("UsePageName", &CAppSettings::m_bUsePageName),
        B("RemovePreviewFiles", &CAppSettings::m_bRemovePreviewFiles),
        B("PreviewRemovePHP", &CAppSettings::m_bPreviewRemovePHP),
        B("EnableAssetManagement", &CAppSettings::m_bEnableAssetManagement),
        B("EnableDocking", &CAppSettings::m_bEnableDocking),
        I("PreviewScope", &CAppSettings::m_nPreviewScope),
        B("ExternalStyleSheet", &CAppSettings::m_bExternalStyleSheet),
        B("ExternalGlobalStyleSheet", &CAppSettings::m_bExternalGlobalStyleSheet),
        B("UseCSS3Gradients", &CAppSettings::m_bUseCSS3Gradients),
        B("EnableHtmlFormatter", &CAppSettings::m_bEnableHtmlFormatter),
        B("OptimizeInlineStyles", &CAppSettings::m_bOptimizeInlineStyles),
        B("EnableLogging", &CAppSettings::m_bEnableLogging),
        I("PublishTimeout", &CAppSettings::m_nPublishTimeout),
        B("HideNewObjects", &CAppSettings::m_bHideNewObjects),
        B("HighlightNonResponsive", &CAppSettings::m_bHighlightNonResponsive),
        B("RenderInvisible", &CAppSettings::m_bRenderInvisible),
        S("Language", &CAppSettings::m_strLanguage),
        S("SandboxFolder", &CAppSettings::m_strSandboxFolder),
        S("BackupFolder", &CAppSettings::m_strBackupFolder),
        I("MaxBackups", &CAppSettings::m_nMaxBackups),
        I("AutoBackup", &CAppSettings::m_nAutoBackup),
        C("GridColor", &CAppSettings::m_colGrid),
        C("GuideColor", &CAppSettings::m_colGuide),
        B("EnableContextMenu", &CAppSettings::m_bEnableContextMenu),
        S("PayPalHost", &CAppSettings::m_strPayPalHost),
        S("PayPalSandboxHost", &CAppSettings::m_strPayPalSandboxHost),
        S("ExtensionServer", &CAppSettings::m_strExtensionServer),
    };
    return keys;
}

// Compares with case, so showgrid does not find ShowGrid. Callers must handle null, the answer for
// a name without a row.
const SettingKey* FindKey(const wxString& name)
{
    for (const SettingKey& key : Keys())
    {
        if (name == key.name)
            return &key;
    }
    return nullptr;
}

wxArrayString MakeList(std::initializer_list<const char*> names)
{
    wxArrayString list;
    for (const char* name : names)
        list.Add(name);
    return list;
}
} // namespace

const wxArrayString& CAppSettings::GetKeys()
{
    static const wxArrayString names = [] {
        wxArrayString list;
        for (const SettingKey& key : Keys())
            list.Add(key.name);
        return list;
    }();
    return names;
}

// Every name must match a row of Keys() exactly. A misspelt one makes Store return false, and with
// it CBriselApp::StoreSettings, though the other keys are still written.
const wxArrayString& CAppSettings::GetPreferenceKeys()
{
    static const wxArrayString names = MakeList(
        {"WebSafeFonts", "IncludePageNameInID", "ImagesPrefix", "UsePageName", "RemovePreviewFiles",
         "PreviewRemovePHP", "EnableAssetManagement", "EnableDocking", "PreviewScope", "ExternalStyleSheet",
         "ExternalGlobalStyleSheet", "UseCSS3Gradients", "EnableHtmlFormatter", "OptimizeInlineStyles",
         "EnableLogging", "PublishTimeout", "HideNewObjects", "Language", "SandboxFolder", "BackupFolder",
         "MaxBackups", "AutoBackup", "EnableContextMenu"});
    return names;
}

const wxArrayString& CAppSettings::GetGuideSettingKeys()
{
    static const wxArrayString names =
        MakeList({"ShowGrid", "SnapToGrid", "ShowRulerGuides", "SnapToGuideLines", "RulerGuidesOnTop", "GridOnTop",
                  "ShowTableCellOutlines", "HorzSpace", "VertSpace", "GridColor", "GuideColor"});
    return names;
}

void CAppSettings::Load(CConfigStore& store, const wxString& userDataFolder)
{
    // The fallback values come from a fresh object and not from this one, so loading again over
    // changed settings brings a missing key back to its initialiser in the header.
    const CAppSettings defaults;
    // The table's names hold no group, so the store has to stand at the root before the first of
    // them is read.
    store.SetPath("/");
    for (const SettingKey& key : Keys())
    {
        switch (key.type)
        {
        case KeyType::Bool:
            this->*key.boolMember = store.ReadBool(key.name, defaults.*key.boolMember);
            break;
        case KeyType::Int:
            this->*key.intMember = store.ReadInt(key.name, defaults.*key.intMember, key.min, key.max);
            break;
        case KeyType::String:
        {
            wxString def = defaults.*key.stringMember;
            // This default depends on the user and cannot be a member initialiser, so it is worked
            // out here: the data folder /data/Brisel gives /data/Brisel/backups/. The row is
            // recognised by its member pointer, which still holds if the key is renamed.
            if (key.stringMember == &CAppSettings::m_strBackupFolder)
                def = wxFileName::DirName(userDataFolder + wxFILE_SEP_PATH + "backups").GetFullPath();
            this->*key.stringMember = store.ReadString(key.name, def);
            break;
        }
        case KeyType::Colour:
            this->*key.colourMember = store.ReadColour(key.name, defaults.*key.colourMember);
            break;
        }
    }
}

// Only hands the values to the store; the caller flushes, as CBriselApp::StoreSettings does.
bool CAppSettings::Store(CConfigStore& store, const wxArrayString& keys) const
{
    bool allKnown = true;
    store.SetPath("/");
    for (const wxString& name : keys)
    {
        const SettingKey* key = FindKey(name);
        if (!key)
        {
            allKnown = false;
            continue;
        }
        switch (key->type)
        {
        case KeyType::Bool:
            store.WriteBool(key->name, this->*key->boolMember);
            break;
        case KeyType::Int:
            store.WriteInt(key->name, this->*key->intMember);
            break;
        case KeyType::String:
            store.WriteString(key->name, this->*key->stringMember);
            break;
        case KeyType::Colour:
            store.WriteColour(key->name, this->*key->colourMember);
            break;
        }
    }
    return allKnown;
}

// An empty result is ambiguous: an unknown key and a string setting that is empty both give it.
wxString CAppSettings::GetValueText(const wxString& name) const
{
    const SettingKey* key = FindKey(name);
    if (!key)
        return wxString();
    switch (key->type)
    {
    case KeyType::Bool:
        return this->*key->boolMember ? "1" : "0";
    case KeyType::Int:
        return wxString::Format("%d", this->*key->intMember);
    case KeyType::String:
        return this->*key->stringMember;
    case KeyType::Colour:
        return wxString::Format("%lu", CConfigStore::ColourToInt(this->*key->colourMember));
    }
    return wxString();
}
