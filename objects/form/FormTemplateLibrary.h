// CFormTemplateLibrary: the form templates of forms.dat, which the form
// wizard offers. The file is XML: a root element of any name whose
// FORM_TEMPLATE children are the templates, each with its form settings
// (title, name, action, encodingtype, method), an optional Base64 preview
// picture (FORM_PREVIEW), optional Base64 processing code
// (FORM_PROCESSING_CODE) and its controls in order (FORM_CONTROL with type,
// label, name, value, selected; a COMBOBOX holds SELECT_OPTION and
// SELECT_COUNTRY children). Element and attribute names match in any letter
// case; unknown elements, attributes and control types are skipped.
//
// The file can be replaced by users, so it is read as foreign input: the
// file, the Base64 runs, the pictures and the number of controls are capped,
// Base64 is decoded strictly, and a damaged file gives no template and a
// message instead of an error.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class CBriselObject;
class CXmlElement;

struct SFormTemplateControl
{
    wxString m_strType; // upper case: CHECKBOX, COMBOBOX, EDITBOX, ...
    wxString m_strLabel;
    wxString m_strName;
    wxString m_strValue;
    bool m_bSelected = false;  // "selected" was exactly "true"
    wxArrayString m_arrItems;  // a selection list's items, "text|value|Yes/No"
};

struct SFormTemplate
{
    wxString m_strTitle;
    wxString m_strName;
    wxString m_strAction;
    wxString m_strEncodingType;
    bool m_bPost = false;                  // "method" was exactly "POST"
    std::vector<unsigned char> m_preview;  // the picture's file bytes; empty for none
    wxString m_strProcessingCode;          // empty for none
    std::vector<SFormTemplateControl> m_arrControls;
};

class CFormTemplateLibrary
{
public:
    // Caps on what the file may hold.
    static constexpr size_t MaxFileBytes = 16 * 1024 * 1024;
    static constexpr size_t MaxBase64Chars = 4 * 1024 * 1024;
    static constexpr size_t MaxControls = 1000;
    static constexpr int MaxPreviewSide = 4096;

    // Reads the library; false when the file is missing, too large or holds
    // no template element, with the reason in GetError() (empty when missing).
    bool Load(const wxString& path);
    // Reads the library from text (the file's contents).
    bool Parse(const wxString& text);

    const std::vector<SFormTemplate>& GetTemplates() const { return m_templates; }
    // The first template titled exactly so; null when none.
    const SFormTemplate* Find(const wxString& title) const;
    // Why the last Load found nothing usable, in the user's words.
    const wxString& GetError() const { return m_error; }

    // Strict Base64 (standard alphabet, "=" only at the end, nothing else,
    // not even blanks); false on any fault or when the text exceeds the cap.
    static bool DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes);
    // The width and height a PNG, GIF, JPEG or BMP file announces; false
    // for anything else.
    static bool ProbeImageSize(const std::vector<unsigned char>& bytes, int& width, int& height);
    // The built-in country list, in its order.
    static const wxArrayString& Countries();
    // The object of a control ("CHECKBOX" ...) at (0, 0) with its size and
    // its settings; CWebHiddenField and CWebLabel for HIDDEN and LABEL; null
    // for any other type. The caller owns it.
    static CBriselObject* CreateControl(const SFormTemplateControl& control);
    // The control-list text of an object: its kind name, or "SubmitButton"
    // and "ResetButton" for the two push-button types.
    static wxString GetControlText(CBriselObject* object);

private:
    void ReadTemplate(CXmlElement* element);

    std::vector<SFormTemplate> m_templates;
    wxString m_error;
};
