// The real canvas in its host frame with a text on the page, the window
// layer that tells the text where it is edited, and the main window's
// forwarders and shortcuts of the text commands.
#pragma once

#include "tests/canvas/CanvasFixture.h"

#include "core/ModalDialog.h"
#include "commands/CommandIds.h"
#include "model/BriselUi.h"
#include "objects/text/ui/HtmlRichTextCtrl.h"
#include "objects/text/RichTextXmlHandler.h"
#include "objects/text/WebText.h"

#include <wx/accel.h>
#include <wx/msgdlg.h>
#include <wx/richtext/richtextstyles.h>

#include <string>
#include <vector>

// Stands in for the main window while a text is edited on the canvas in a test. CTextEditingUi
// answers the questions that the text code puts to the installed CBriselUi, and TextEditorFixture
// installs one for each test, binds the frame's text commands to Forward and replaces the runner
// of modal dialogs. A command thus runs from a menu event or shortcut through the frame to the
// canvas handler, and a dialog it raises is answered by m_answer. TearDown undoes the dialog
// runner and the installed layer before the base fixture goes.
class CTextEditingUi : public CBriselUi
{
public:
    explicit CTextEditingUi(CBriselCanvas* canvas) : m_pCanvas(canvas) { CBriselUi::Install(this); }
    // Leaves no layer installed rather than the one before, so a second object must not be made
    // while the first lives: the death of either would uninstall both.
    ~CTextEditingUi() override { CBriselUi::Install(nullptr); }
    CTextEditorHost* GetTextEditorHost(CBriselView* view) override
    {
        // Only the view of this canvas has a host; for another view the text code gets null.
        return m_pCanvas->GetView() == view ? m_pCanvas : nullptr;
    }
    bool IsColorPanelVisible() override { return m_bColorPanel; }
    void KillEditFocus() override { m_pCanvas->KillEditFocus(); }

    CBriselCanvas* m_pCanvas;
    // For a test to set: what IsColorPanelVisible reports.
    bool m_bColorPanel = false;
};

class TextEditorFixture : public CanvasFixture
{
public:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        m_ui = std::make_unique<CTextEditingUi>(canvas());
        if (!doc->m_pStyleSheet)
            doc->CreateRichTextStyleSheet();
        // The main window's forwarders of the text commands, and its
        // shortcuts for bold, italic and underline.
        for (int id : {ID_FORMAT_BOLD, ID_FORMAT_ITALIC, ID_FORMAT_UNDERLINE, ID_FORMAT_STRIKETHROUGH,
                       ID_FORMAT_SUPERSCRIPT, ID_FORMAT_SUBSCRIPT, ID_FORMAT_LEFT, ID_FORMAT_CENTER, ID_FORMAT_RIGHT,
                       ID_FORMAT_JUSTIFY, ID_FORMAT_REMOVE_FORMATTING, ID_FORMAT_CLEAR_LIST_FORMATTING,
                       ID_FORMAT_UNORDERED_LIST, ID_FORMAT_ORDERED_LIST, ID_FORMAT_INCREASE_INDENT,
                       ID_FORMAT_DECREASE_INDENT, ID_INSERT_LINK, ID_FORMAT_REMOVE_LINK, ID_FORMAT_TEXT_COLOR,
                       ID_FORMAT_BACKGROUND_COLOR, ID_FORMAT_FONTS, ID_FORMAT_BULLETS_AND_NUMBERING})
            frame->Bind(wxEVT_MENU, &TextEditorFixture::Forward, this, id);
        // Binds the whole range of ids to one handler; Forward tells the ranges apart in its
        // default branch.
        frame->Bind(wxEVT_MENU, &TextEditorFixture::Forward, this, ID_FORMAT_LINE_SPACING_FIRST,
                    ID_FORMAT_LINE_SPACING_LAST);
        frame->Bind(wxEVT_MENU, &TextEditorFixture::Forward, this, ID_FORMAT_STYLE_FIRST, ID_FORMAT_STYLE_LAST);
        // A shortcut arrives as a wxEVT_MENU with the id given here, so it takes the same way
        // through Forward as the menu does.
        wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'B', ID_FORMAT_BOLD},
                                     {wxACCEL_CTRL, 'I', ID_FORMAT_ITALIC},
                                     {wxACCEL_CTRL, 'U', ID_FORMAT_UNDERLINE}};
        frame->SetAcceleratorTable(wxAcceleratorTable(3, keys));
        // The runner captures this fixture, so it must not outlive it; the previous one is kept
        // for TearDown to put back.
        m_previousRunner = SetModalDialogRunner([this](wxDialog& dialog) {
            // Only message boxes are recorded, before they are answered: the text "Remove it?"
            // under the title "Links" becomes "Remove it?|Links".
            if (auto* message = dynamic_cast<wxMessageDialog*>(&dialog))
                m_messages.push_back(message->GetMessage() + "|" + message->GetTitle());
            return m_answer ? m_answer(dialog) : static_cast<int>(wxID_CANCEL);
        });
    }

    void TearDown() override
    {
        // Editing ends first, while the window layer and the dialog runner of the test are still
        // in place.
        canvas()->KillEditFocus();
        SetModalDialogRunner(m_previousRunner);
        // The layer holds a bare pointer to the canvas, so it goes before the base fixture is torn
        // down.
        m_ui.reset();
        CanvasFixture::TearDown();
    }

    // A command needs both its binding in SetUp and its branch here: an id bound without a branch
    // falls through the default and does nothing, without an error.
    void Forward(wxCommandEvent& event)
    {
        const int id = event.GetId();
        CBriselCanvas* c = canvas();
        switch (id)
        {
        case ID_FORMAT_BOLD: c->OnFormatBold(event); break;
        case ID_FORMAT_ITALIC: c->OnFormatItalic(event); break;
        case ID_FORMAT_UNDERLINE: c->OnFormatUnderline(event); break;
        case ID_FORMAT_STRIKETHROUGH: c->OnFormatStrikethrough(event); break;
        case ID_FORMAT_SUPERSCRIPT: c->OnFormatSuperscript(event); break;
        case ID_FORMAT_SUBSCRIPT: c->OnFormatSubscript(event); break;
        case ID_FORMAT_LEFT: c->OnFormatLeft(event); break;
        case ID_FORMAT_CENTER: c->OnFormatCenter(event); break;
        case ID_FORMAT_RIGHT: c->OnFormatRight(event); break;
        case ID_FORMAT_JUSTIFY: c->OnFormatJustify(event); break;
        case ID_FORMAT_REMOVE_FORMATTING: c->OnFormatRemoveFormatting(event); break;
        case ID_FORMAT_CLEAR_LIST_FORMATTING: c->OnFormatClearListFormatting(event); break;
        case ID_FORMAT_UNORDERED_LIST: c->OnFormatUnorderedList(event); break;
        case ID_FORMAT_ORDERED_LIST: c->OnFormatOrderedList(event); break;
        case ID_FORMAT_INCREASE_INDENT: c->OnFormatIncreaseIndent(event); break;
        case ID_FORMAT_DECREASE_INDENT: c->OnFormatDecreaseIndent(event); break;
        case ID_INSERT_LINK: c->OnInsertLink(event); break;
        case ID_FORMAT_REMOVE_LINK: c->OnFormatRemoveLink(event); break;
        case ID_FORMAT_TEXT_COLOR: c->OnFormatTextColor(event); break;
        case ID_FORMAT_BACKGROUND_COLOR: c->OnFormatBackgroundColor(event); break;
        case ID_FORMAT_FONTS: c->OnFormatFonts(event); break;
        case ID_FORMAT_BULLETS_AND_NUMBERING: c->OnFormatBulletsAndNumbering(event); break;
        default:
            // Both ends of each range belong to it, as in the Bind calls.
            if (id >= ID_FORMAT_LINE_SPACING_FIRST && id <= ID_FORMAT_LINE_SPACING_LAST)
                c->OnFormatLineSpacing(event);
            else if (id >= ID_FORMAT_STYLE_FIRST && id <= ID_FORMAT_STYLE_LAST)
                c->OnFormatStyle(event);
            break;
        }
    }

    // A text on the page with plain text, its state kept as an undo step.
    CWebText* AddText(const wxRect& rect, const wxString& text)
    {
        CWebText* t = new CWebText(rect);
        doc->Add(item, t);
        t->m_pView = view;
        t->Initialize(text, view);
        // Comes after Initialize so that the step holds the text's content; a test that counts
        // undo steps takes its starting count after AddText.
        page().CheckPointIfChanged();
        // The document then counts as unmodified, so a later change shows in its modified state.
        doc->Modify(false);
        return t;
    }

    // Null while no editor is shown; Open takes this as its sign of failure.
    CHtmlRichTextCtrl* Editor() { return canvas()->GetShownTextEditor(); }

    // Opens the editor on the text as a double click does.
    bool Open(CWebText* text)
    {
        view->Select(text, false);
        // The middle in whole pixels: x 10 and width 101 give 10 + 50 = 60.
        const wxPoint centre(text->m_rect.x + text->m_rect.width / 2, text->m_rect.y + text->m_rect.height / 2);
        Mouse(wxEVT_LEFT_DCLICK, Win(centre));
        Settle();
        // True says that an editor is shown, not which text it edits.
        return Editor() != nullptr;
    }

    // Sends a command as the menu bar does: through the frame's table.
    void MenuCommand(int id)
    {
        wxCommandEvent e(wxEVT_MENU, id);
        e.SetEventObject(frame);
        // Handled at once, not queued: the command has run when this returns.
        frame->ProcessWindowEvent(e);
    }

    // The rich-text XML of a buffer, as a string.
    static std::string Xml(wxRichTextBuffer& buffer)
    {
        wxMemoryBuffer bytes;
        CRichTextXmlHandler::SaveBuffer(buffer, bytes);
        // The length is passed because the buffer's bytes have no closing zero.
        return std::string(static_cast<const char*>(bytes.GetData()), bytes.GetDataLen());
    }

    size_t UndoSteps() { return page().m_arrUndo.size(); }

    std::unique_ptr<CTextEditingUi> m_ui;
    ModalDialogRunner m_previousRunner;
    // Gives the dialog's result code and may fill in its controls first; while it is empty, each
    // dialog is cancelled.
    std::function<int(wxDialog&)> m_answer;
    std::vector<wxString> m_messages;
};
