// CWebJavaScript: A ready-to-use script of the script library ("js.dat"):
// the object keeps the script's name, its copyright, whether it stands in
// the generator's positioned wrapper and the values the designer gave its
// parameters; the library is read again for the script's code, its head
// HTML, its parameters and its files. Parameter values are written into the
// script's code as the inside of a script string (the library's scripts
// hold each parameter inside quotes), so no value can end the script.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

struct SScriptEntry;
struct SScriptParameter;

class CWebJavaScript : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebJavaScript);

public:
    CWebJavaScript();
    explicit CWebJavaScript(const wxRect& rect);

    // The picker's choice: the script and its wrapper flag.
    bool Initialize(const wxString& name, bool useDiv);
    // The stored value of a parameter (its name ignoring case), or "".
    wxString GetParameterValue(const wxString& name) const;
    // Stores value for the parameter, replacing the first item of its name.
    void SetParameterValue(const wxString& name, const wxString& value);
    // The value the script uses: the stored one, or the default when that
    // is empty.
    wxString GetEffectiveValue(const SScriptParameter& parameter) const;

    wxString GetName() override;
    bool FinishInsertion(CKindInsertion& insertion) override;
    int GetImageIndex() override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void SerializeFileContents(wxSerialize& ar) override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    bool CopyObjectSpecificFiles(wxString& folder, bool modifiedOnly) override;
    wxString GetPublishError() const override { return m_strPublishError; }
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;
    wxString GetHeaderHTML() override;

    // The item of a stored value: the name, "|||" and the value with each
    // "|" as "\|"; and the value of an item.
    static wxString MakeItem(const wxString& name, const wxString& value);
    static wxString ItemName(const wxString& item);
    static wxString ItemValue(const wxString& item);
    // Whether a path names a picture by its extension: image parameters
    // take and publish pictures only.
    static bool IsPictureFile(const wxString& path);

    // ---- Fields, in record order --------------------------------------------
    wxString m_strScriptName;
    wxString m_strCopyright = wxS("Brisel");
    bool m_bUseDiv = true;
    wxArrayString m_arrValues; // "name|||value" items

private:
    void SetUp();
    wxString m_strPublishError;
};
