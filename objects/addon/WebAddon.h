// CWebAddon: the one page object behind every installed extension. It is
// bound to a package (".xmz") in the user's extensions folder, takes its
// rows, its canvas look and all its page code from the package's
// definition, and keeps the values the user gave its properties in a map
// from the properties' variables to texts.
//
// Packages come from outside the program: nothing of a definition runs in
// the program, every expansion is bounded in depth and size, and every
// folder or file name a definition gives is a plain name below the page's
// folder. The implementation is split by concern:
//   WebAddon.cpp          binding, archive, copying, drawing, sections
//   AddonExpansion.cpp    variables, placeholders, the collection templates
//   AddonFiles.cpp        published files, links and assets
//   ui/WebAddonRows.cpp   the inspector rows
// Registered under its class name, which the project file stores.
#pragma once

#include "core/XmlDocument.h"
#include "objects/BriselObject.h"

#include <wx/bitmap.h>

#include <map>
#include <memory>
#include <vector>

class CXmlElement;

class CWebAddon : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebAddon);

public:
    CWebAddon();
    explicit CWebAddon(const wxRect& rect);
    ~CWebAddon() override;

    // Property types of a definition.
    enum PropertyType
    {
        TypeBoolean = 0,
        TypeColour = 1,
        TypeText = 2,
        TypeFile = 3,
        TypeFontFace = 4,
        TypeFontSize = 5,
        TypeImageList = 6,
        TypeChoice = 7,
        TypeLink = 8,
        TypeDataSet = 9,
        TypeInteger = 10,
        TypeMenu = 12
    };

    // How deep collection values may hold further variables, and how long
    // one expanded text may grow (characters).
    static constexpr int MaximumExpansionDepth = 8;
    static constexpr size_t MaximumExpandedLength = 1u << 20;
    // How many collections one expansion may generate in all: values that
    // name each other would otherwise multiply the work at every level.
    static constexpr int MaximumCollectionRuns = 16;
    // How many characters one expansion may insert in all, nested
    // expansions included.
    static constexpr size_t MaximumInsertedLength = 1u << 20;

    // Binds the object to the package whose file name ends path, in this
    // user's extensions folder, and reads its definition. False when no
    // such package is installed; the object then keeps what it had.
    // interactive: the object was just inserted (its files must be
    // written, the inspector shows its rows).
    bool Initialize(const wxString& path, bool interactive);
    // The definition of the package at path (null when it holds none),
    // read again only when the file changed.
    static const std::vector<unsigned char>* PackageDefinition(const wxString& path);
    // Reads a definition from its bytes (as the package stores them).
    void LoadDefinition(const std::vector<unsigned char>& bytes);

    // The extension's code takes no events of the page's.
    wxString GetExtensionPackage() const override { return m_strPath; }
    wxString GetName() override;
    int GetImageIndex() override;
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    int GetURLCount() override;
    wxString GetURL(int index) override;
    void SetURL(int index, wxString& url) override;
    void IncludeResource(wxArrayString& files) override;
    wxString GetTheme() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void MoveTo(const wxRect& rect, CBriselView* view) override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    void GetContextEntries(std::vector<CContextEntry>& entries, bool editing) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void ResetUniqueName() override;
    wxString GetBkColor() override;
    wxString GetBkImage() override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishWarning() const override;
    // flag true: the design-time form for the Object HTML dialog.
    void WriteHTMLCode(CPageBuffer& out, bool designTime) override;
    wxString GetHeaderHTML() override;
    wxString GetStartofPageHTML() override;
    wxString GetCSS() override;
    wxString GetDocumentReadyScript() override;
    wxString GetPageHtml(int place) override;

    // The extension's code for right after the opening body tag and for
    // right before the closing one; empty when the extension defines none.
    virtual wxString GetBeginOfBodyHTML();
    virtual wxString GetEndOfBodyHTML();

    // The value stored for a variable (key compared ignoring case).
    bool LookupVariable(const wxString& variable, wxString& value) const;
    // Stores a value under the variable, dropping keys equal ignoring case.
    void StoreVariable(const wxString& variable, const wxString& value);

    // ---- Expansion (AddonExpansion.cpp) ------------------------------------

    // Recomputes the body into m_strHtml; publish false gives the
    // design-time form ("HTML_RENDER" when the extension has one).
    void UpdateHtml(bool publish);
    // Replaces every property variable in text by its value's form.
    void ReplaceVariables(wxString& text);
    // Fills "$LEFT$", "$TOP$", "$WIDTH$", "$HEIGHT$", "$ID$" and evaluates
    // the "$CALC$(...)" expressions.
    void AssignProperties(wxString& text);
    // The text of a code section: Base64 decoded when it is Base64, else
    // as written; empty when the definition has no such section.
    wxString GetSectionText(const wxString& section) const;

    // One PROPERTY of the definition, as the walks need it.
    struct SProperty
    {
        CXmlElement* element = nullptr;
        wxString category;    // the CATEGORY's "name" as stored
        int categoryIndex = 0; // which CATEGORY, from 0
        wxString name;        // decoded label
        wxString description;
        wxString variable;    // decoded
        int type = 0;
        wxString value;       // decoded default
    };
    const std::vector<SProperty>& GetProperties() const { return m_Properties; }
    // The current value of a property: the stored one, else the default.
    // fromUser tells which.
    wxString GetValue(const SProperty& property, bool* fromUser = nullptr) const;

    // The collection generators: markup from a collection value.
    wxString GetGalleryCode(CXmlElement* property, const wxString& value);
    wxString GetDataSetCode(CXmlElement* property, const wxString& value);
    wxString GetMenuCode(CXmlElement* property, const wxString& value);
    // Runs a collection template (its text) on a data document.
    wxString RunTemplate(const wxString& templateText, CXmlDocument& data);

    // ---- Helpers every part uses -------------------------------------------

    // The first child of parent named name (ignoring case), or null.
    static CXmlElement* Child(CXmlElement* parent, const wxString& name);
    // Leading decimal digits after optional white space and sign; 0 for none.
    static int IntegerValue(const wxString& text);
    // Bytes as text: UTF-8 when they are valid UTF-8, else ISO-8859-1.
    // utf8 (when given) tells which.
    static wxString BytesToText(const std::vector<unsigned char>& bytes, bool* utf8 = nullptr);
    static wxString BytesToText(const void* data, size_t size, bool* utf8 = nullptr);
    // A Base64 text decoded strictly (line breaks dropped, padding made
    // whole); false when it is no Base64.
    static bool DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes);
    // A folder below the page's folder as a definition names it: "" or
    // plain names separated by "/" (no "..", no absolute path, no drive).
    // False for anything else.
    static bool PlainSubFolder(const wxString& folder, wxString& plain);
    // The name a definition gives a script module may be included.
    static bool IsPlainModuleName(const wxString& name);
    // The old script names older packages ask for, in their current names.
    static wxString CurrentModuleName(const wxString& name);

    // ---- Fields ------------------------------------------------------------

    bool m_bBound = false;
    int m_nMinWidth = 10;
    int m_nMinHeight = 10;
    CXmlDocument m_Definition;
    bool m_bUseDiv = true;
    int m_nRenderMethod = 0;
    wxString m_strHtml;        // the last body expansion
    wxString m_strDisplayText; // the labelled box's text
    // The user's values by variable, kept in key order so that saving
    // twice writes the same bytes.
    std::map<wxString, wxString> m_Variables;
    int m_nPosition = -1;      // the template language's item counter
    wxString m_strPath;        // the package, in the extensions folder once bound
    wxBitmap m_bmpPreview;
    // Whether the package was found at the last binding.
    bool m_bPackageFound = false;

private:
    void CommonAddonConstruct();
    void CollectProperties();
    // The output form of a property's value in a text being expanded.
    void ReplaceProperty(const SProperty& property, wxString& text, bool body, bool publish);
    wxString CodeSection(const wxString& section);
    int m_nDepth = 0; // nesting of ReplaceVariables and collection code
    int m_nCollectionRuns = 0; // collections the current expansion may still generate
    size_t m_nInsertBudget = 0; // characters the current expansion may still insert

public:
    // What the current expansion may still insert; the template runs take
    // their output from it too.
    size_t& InsertBudget() { return m_nInsertBudget; }

private:
    std::vector<SProperty> m_Properties;
};
