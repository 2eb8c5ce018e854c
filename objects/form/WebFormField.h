// CWebFormField: what the edit box, text area, combo box, file upload and
// the buttons have in common: the font flags, the disabled flag and the
// tooltip, the validation mode with its info bubble and the required flag,
// the background picture as the field's one asset (carried in templates,
// copied when publishing, decoded once for the canvas), and the runs of
// their records that every field writes alike. Each kind keeps its own
// record order; these helpers only write the runs the kinds share.
#pragma once

#include "objects/BriselObject.h"
#include "objects/form/BubbleStyle.h"
#include "objects/form/ValidatedField.h"

#include <wx/image.h>

class wxDC;
class wxPropertyGrid;
class wxSerialize;

class CWebFormField : public CBriselObject, public CValidatedField
{
public:
    CWebFormField();
    explicit CWebFormField(const wxRect& rect);
    ~CWebFormField() override;

    // ---- Overrides of CBriselObject ----------------------------------------
    // The background picture is the only asset.
    int GetAssetCount() override;
    wxString GetAssetFileName(int index) override;
    void SetAssetFileName(int index, wxString& file) override;
    // The info-bubble plugin's files when the field validates in real time.
    void IncludeResource(wxArrayString& files) override;
    bool UseDIV() override;
    bool UseRealTimeValidation() override;
    // A template carries the background picture.
    void SerializeFileContents(wxSerialize& ar) override;
    // The numbers the fields' shared rows edit, and the bubble's.
    void ClampStoredNumbers() override;
    // Event files and the background pictures.
    bool CopyObjectSpecificFiles(wxString& folder, bool onlyModified) override;
    void FreeMemory() override;

    // Shows and enables the inspector rows by the field's settings; rows
    // the grid lacks are skipped.
    virtual void PropertyGridCleanup(wxPropertyGrid* grid) = 0;

    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_disabled = false;
    wxString m_title;
    bool m_required = false;
    int m_validationMode = 0;  // 0 classic, 1 info bubble, 2 HTML5
    CBubbleStyle m_bubbleStyle;
    // The decoded background picture; never stored or copied.
    wxImage m_backgroundImage;

protected:
    // Draws text inside rect, clipped to it, in the field's font and the
    // colour given, with the alignment flags given.
    void DrawFieldText(wxDC* dc, const wxString& text, const wxRect& rect, const wxColour& colour, int alignment);
    // Fills area by the fill type, unless a named style draws it: the fill
    // effect, the background picture, or the solid background colour.
    void DrawFieldBackground(wxDC* dc, wxRect& area);

    // The look a new field starts with: Arial 10 in the colours given, a
    // one-pixel border of the given colour in the field's own style, no
    // background picture.
    void SetFieldLook(const wxColour& text, const wxColour& fill, const wxColour& border);

    // The record's version: the current one when storing, else the file's.
    static int RecordVersion(wxSerialize& ar);
    // The run every field writes for its text: font family and size, bold,
    // italic, underline, text and fill colour, background picture.
    void SerializeFont(wxSerialize& ar);
    // Border width and colour.
    void SerializeBorder(wxSerialize& ar);
    // The info bubble and then the validation mode, which records of
    // version 120 and later end with.
    void SerializeBubbleThenMode(wxSerialize& ar, int version);
};
