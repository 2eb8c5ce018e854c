#include "model/TextEditPause.h"

#include "model/BriselDoc.h"
#include "model/BriselUi.h"

CTextEditPause::CTextEditPause(CBriselDoc& doc)
{
    // The main window shows one project at a time, and edits only its texts.
    m_pUi = doc.m_bOffScreen ? nullptr : CBriselUi::Get();
    if (m_pUi)
        m_pUi->PauseTextEdit();
}

CTextEditPause::CTextEditPause(CTextEditPause&& other) noexcept : m_pUi(other.m_pUi)
{
    other.m_pUi = nullptr;
}

CTextEditPause::~CTextEditPause()
{
    // The window may have gone meanwhile (a quit answered during the write).
    if (m_pUi && CBriselUi::Get() == m_pUi)
        m_pUi->ResumeTextEdit();
}
