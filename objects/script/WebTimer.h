// CWebTimer: The script timer: no element of its own in the page, but a
// script with a start and a stop function that run the timer's event
// actions once (Timeout) or every interval (Interval), started when the page
// loads or by other objects' "Timer Start" and "Timer Stop" actions. Drawn
// as its logo on a white box.
// Registered under its class name, which the project file stores.
#pragma once

#include "objects/BriselObject.h"

class CWebTimer : public CBriselObject
{
    wxDECLARE_DYNAMIC_CLASS(CWebTimer);

public:
    CWebTimer();
    explicit CWebTimer(const wxRect& rect);

    enum Type
    {
        TypeInterval = 0,
        TypeTimeout = 1 // and every other value
    };

    wxString GetName() override;
    int GetImageIndex() override;
    bool HasEvents() override;
    bool HasAnimations() override;
    void Draw(wxDC* dc) override;
    void OnEditProperties() override;
    CBriselObject* Clone(CBriselDoc* doc, CBriselPageItem* item) override;
    bool UseDIV() override;
    bool Serialize(wxSerialize& ar) override;
    void ClampStoredNumbers() override;
    void PopulatePropertyGrid(wxPropertyGridPage* page) override;
    bool ApplyValue(wxPGProperty* property) override;
    void WriteHTMLCode(CPageBuffer& out, bool bare) override;

    // ---- Fields, in record order --------------------------------------------
    int m_nTimerType = TypeInterval;
    int m_nInterval = 1000; // milliseconds
    bool m_bAutoStart = true;

private:
    void SetUp();
};
