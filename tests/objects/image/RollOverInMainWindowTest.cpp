// A new user places a rollover image and a caption image in the real main
// window, in English and in German: each taken from the toolbox and given its
// picture in the chooser (Cancel leaves the page as it was), then every row
// of the inspector edited and every effect switched through the "Animation"
// row, the rows that only some effects use enabled for those effects. After
// each step the page has taken exactly one undo step and the project is
// marked modified. Screenshots in build/artifacts/rollover/.
#include "tests/walks/KindInWindowSite.h"

#include "app/BriselApp.h"
#include "canvas/BaseTool.h"
#include "canvas/BriselCanvas.h"
#include "canvas/BriselView.h"
#include "commands/CommandIds.h"
#include "controls/ToolBox.h"
#include "objects/image/WebRollOver.h"
#include "objects/image/WebRollOverText.h"
#include "objects/ui/BriselObjectRows.h"

#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/propgrid/propgrid.h>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace
{
// Puts the interface language back to English whatever the test did.
struct CEnglishAfterwards
{
    // Being a destructor, this also runs when an ASSERT returns from the test body early. The
    // setting is written before LoadLanguage, which takes no argument, in the same order as in
    // BeforeFrameOpens.
    ~CEnglishAfterwards()
    {
        GetAppSettings().m_strLanguage = "English";
        CBriselApp::LoadLanguage();
    }
};

wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

// wxVariant takes a colour through operator<< and not through a constructor. The result has the
// type name "wxColour", which AnotherValue and Holds look for.
wxVariant Colour(const wxColour& colour)
{
    wxVariant value;
    value << colour;
    return value;
}

// A value for the row other than the one it shows, as a user would pick it.
wxVariant AnotherValue(wxPGProperty* row)
{
    // The order of the tests below matters. An enum row holds a long too, so it has to be caught
    // before the plain number case, which would step its index by 5 and could leave the list of
    // choices.
    const wxVariant shown = row->GetValue();
    if (shown.GetType() == "wxColour")
    {
        wxColour colour;
        colour << shown;
        // XOR with a constant that is not zero changes each channel whatever it held: black (0, 0,
        // 0) becomes (90, 51, 153). The new colour is built from three channels, so it is opaque.
        return Colour(wxColour(colour.Red() ^ 0x5a, colour.Green() ^ 0x33, colour.Blue() ^ 0x99));
    }
    if (shown.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return wxVariant(!shown.GetBool());
    // Steps to the next choice and wraps at the end: with three choices, index 2 gives (2 + 1) % 3
    // = 0. This takes the choices to be numbered from 0 without gaps. An enum with a single choice
    // has no neighbour to step to and falls through to the cases below.
    if (wxDynamicCast(row, wxEnumProperty) && row->GetChoices().GetCount() > 1)
        return wxVariant((shown.GetLong() + 1) % static_cast<long>(row->GetChoices().GetCount()));
    // Goes down from values above 10 and up from the rest: 100 becomes 95 and 3 becomes 8. A value
    // near an upper limit is thus not pushed past it, and the smallest result of stepping down is
    // 11 - 5 = 6, never below zero.
    if (shown.GetType() == wxPG_VARIANT_TYPE_LONG)
        return wxVariant(shown.GetLong() > 10 ? shown.GetLong() - 5 : shown.GetLong() + 5);
    // The added text carries an ampersand, quotes, angle brackets and letters outside ASCII, so a
    // field that loses or rewrites one of them no longer matches in Holds. FromUTF8 keeps the
    // literal independent of the current locale.
    return wxVariant(shown.GetString() + wxString::FromUTF8(" & \"<süß>\""));
}

// Whether the field the row edits holds the value given to the row.
bool Holds(wxPGProperty* row, const wxVariant& given, const wxVariant& stored)
{
    // Colours are unpacked and compared as wxColour values, since the text comparison at the end
    // is not meant for them.
    if (given.GetType() == "wxColour")
    {
        wxColour a, b;
        a << given;
        b << stored;
        return a == b;
    }
    // The row was given the index of a choice, but the field keeps the choice's text, as font
    // names do, so the label at that index is compared. This has to come before the comparison of
    // two numbers, which would try to read the stored text as a number.
    if (given.GetType() == wxPG_VARIANT_TYPE_LONG && stored.GetType() == wxPG_VARIANT_TYPE_STRING)
        return row->GetChoices().GetLabel(static_cast<unsigned>(given.GetLong())) == stored.GetString();
    if (given.GetType() == wxPG_VARIANT_TYPE_BOOL)
        return given.GetBool() == stored.GetBool();
    if (given.GetType() == wxPG_VARIANT_TYPE_LONG)
        return given.GetLong() == stored.GetLong();
    return given.GetString() == stored.GetString();
}

template <class T>
using FieldReader = std::function<wxVariant(const T&)>;

// Maps a row's name to a reader of the field it edits, so that an edit is checked in the object
// itself and not only in the grid. "rollover.Animation" is absent on purpose: the test walks it
// separately and passes it as a row to skip. A new row of this kind needs an entry here, or
// EditEveryRow reports it as unknown.
const std::map<wxString, FieldReader<CWebRollOver>>& RollOverFields()
{
    using R = CWebRollOver;
    static const std::map<wxString, FieldReader<R>> fields = {
        {"rollover.AlternateText", [](const R& r) { return wxVariant(r.m_strAlternateText); }},
        {"rollover.AnimationDuration", [](const R& r) { return wxVariant(static_cast<long>(r.m_nAnimationDuration)); }},
        {"rollover.Easing", [](const R& r) { return wxVariant(static_cast<long>(r.m_nEasing)); }},
        {"rollover.InitialImage", [](const R& r) { return wxVariant(r.m_strInitialImage); }},
        {"rollover.HoverImage", [](const R& r) { return wxVariant(r.m_strHoverImage); }},
        {"rollover.Title", [](const R& r) { return wxVariant(r.m_strTitle); }},
    };
    return fields;
}

const std::map<wxString, FieldReader<CWebRollOverText>>& CaptionFields()
{
    using C = CWebRollOverText;
    // These helpers turn a pointer to a member into a reader. The inner lambda captures that
    // pointer by value, so the readers kept in the static map stay valid after the helpers are
    // gone. The cast to long gives the variant the number type that Holds compares.
    auto number = [](int C::*field) {
        return [field](const C& c) { return wxVariant(static_cast<long>(c.*field)); };
    };
    auto flag = [](bool C::*field) { return [field](const C& c) { return wxVariant(c.*field); }; };
    auto text = [](wxString C::*field) { return [field](const C& c) { return wxVariant(c.*field); }; };
    auto colour = [](wxColour C::*field) { return [field](const C& c) { return Colour(c.*field); }; };
    // A font size is an int in the object but is handed out as text, so a size of 12 reads as
    // "12". Holds can then compare it with the label of the picked choice or with typed text.
    auto size = [](int C::*field) {
        return [field](const C& c) { return wxVariant(wxString::Format("%d", c.*field)); };
    };
    static const std::map<wxString, FieldReader<C>> fields = {
        {"caption.BorderColor", colour(&C::m_colBorder)},
        {"caption.BorderStyle", number(&C::m_nBorderStyle)},
        {"caption.BorderWidth", number(&C::m_nBorderWidth)},
        {"caption.Description.Bold", flag(&C::m_bDescriptionBold)},
        {"caption.Description", text(&C::m_strDescription)},
        {"caption.Description.Italic", flag(&C::m_bDescriptionItalic)},
        {"caption.Description.FontFamily", text(&C::m_strDescriptionFontName)},
        {"caption.Description.FontSize", size(&C::m_nDescriptionFontSize)},
        {"caption.Description.TextColor", colour(&C::m_colDescription)},
        {"caption.LinkColor", colour(&C::m_colLink)},
        {"caption.LinkText", text(&C::m_strLinkText)},
        {"caption.UnderlineMode", number(&C::m_nUnderlineMode)},
        {"caption.URL", text(&C::m_strLinkURL)},
        {"caption.Alignment", number(&C::m_nHorizontalAlign)},
        {"caption.AnimationDuration", number(&C::m_nAnimationDuration)},
        {"caption.BackgroundColor", colour(&C::m_colCaption)},
        {"caption.Easing", number(&C::m_nEasing)},
        {"caption.Filename", text(&C::m_strImageFileName)},
        {"caption.Opacity", number(&C::m_nCaptionOpacity)},
        {"caption.Padding", number(&C::m_nCaptionPadding)},
        {"caption.Position", number(&C::m_nCaptionPosition)},
        {"caption.Spacing", number(&C::m_nCaptionSpacing)},
        {"caption.Title.Bold", flag(&C::m_bTitleBold)},
        {"caption.Title.Italic", flag(&C::m_bTitleItalic)},
        {"caption.Title.FontFamily", text(&C::m_strTitleFontName)},
        {"caption.Title.FontSize", size(&C::m_nTitleFontSize)},
        {"caption.Title.TextColor", colour(&C::m_colTitle)},
        {"caption.Title", text(&C::m_strTitle)},
    };
    return fields;
}
} // namespace

// The parameter is the interface language, as the name stored in the settings. It also goes into
// the screenshot names and the names of the cases.
class RollOverInMainWindow : public KindInTheWindow, public ::testing::WithParamInterface<const char*>
{
protected:
    void BeforeFrameOpens() override
    {
        // g_toolType is static and outlives a single test, so each window starts from the select
        // tool. The language is loaded at this point so that the frame takes its labels from it
        // when it opens.
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        GetAppSettings().m_strLanguage = GetParam();
        CBriselApp::LoadLanguage();
    }
    void SetUp() override
    {
        KindInTheWindow::SetUp();
        // The two pictures differ in size, 200 x 100 against 120 x 80, so the object's rectangle
        // shows which of them it was last sized to.
        ASSERT_TRUE(Filled(200, 100, 210, 30, 30).SaveFile(m_pictures.File("photo.png"), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(Filled(120, 80, 30, 30, 210).SaveFile(m_pictures.File("other.png"), wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        KindInTheWindow::TearDown();
    }

    // The picture chooser answers with path, or is cancelled when it is empty.
    void AnswerChooser(const wxString& path)
    {
        // The lambda is kept in m_answer and runs long after this call has returned, so it holds
        // its own copy of path. A dialog that is not a file chooser is cancelled as well.
        m_answer = [path](wxDialog& dialog) {
            auto* chooser = dynamic_cast<wxFileDialog*>(&dialog);
            if (!chooser || path.empty())
                return static_cast<int>(wxID_CANCEL);
            chooser->SetPath(path);
            // The chooser may report the new path only after events have been handled. The wait
            // ends as soon as it does, or after 200 rounds of 10 ms, about two seconds, and then
            // OK is answered either way.
            for (int i = 0; i < 200 && chooser->GetPath() != path; ++i)
            {
                wxTheApp->ProcessPendingEvents();
                wxYield();
                wxMilliSleep(10);
            }
            return static_cast<int>(wxID_OK);
        };
    }
    std::vector<unsigned char> PageBytes()
    {
        // The page is pointed at the project before the snapshot is taken. The returned stream is
        // owned here and freed on return; without a stream the answer is an empty vector.
        m_item->m_Page.m_pUndoDoc = m_project;
        std::unique_ptr<wxMemoryOutputStream> stream(m_item->m_Page.StoreSnapshot());
        return stream ? testutil::StreamBytes(*stream) : std::vector<unsigned char>();
    }
    // One row edit as the grid commits it, on a row the user can reach:
    // one undo step that marks the project modified.
    void EditShownRow(const wxString& name, const wxVariant& value)
    {
        SCOPED_TRACE(name);
        // A missing row ends the edit here, because the checks below use the pointer. A hidden or
        // disabled row is reported, but the edit still goes ahead.
        wxPGProperty* row = Row(name);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->IsVisible());
        EXPECT_TRUE(row->IsEnabled());
        EditRow(name, value);
        ExpectOneStep(name, m_steps);
    }
    // The language in the name keeps the pictures of the two runs apart, for example
    // "german-rollover-inserted".
    void Shot(const wxString& name) { Shoot("rollover", wxString(GetParam()).Lower() + "-" + name); }
    // Inserts the kind with its tool: cancelled first, then with the photo.
    template <class T>
    T* Insert(int tool, wxPoint at)
    {
        // The page's bytes are compared as well as the number of undo steps, so a cancelled
        // insertion that left a change behind without recording a step is noticed too.
        const std::vector<unsigned char> before = PageBytes();
        AnswerChooser("");
        PickTool(tool);
        Drag(at, at + wxPoint(40, 30));
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        EXPECT_EQ(Steps(), m_steps) << "cancelled";
        EXPECT_TRUE(PageBytes() == before) << "cancelled";
        AnswerChooser(m_pictures.File("photo.png"));
        PickTool(tool);
        Drag(at, at + wxPoint(40, 30));
        CBaseTool::g_toolType = CBaseTool::SelectToolId;
        // A new object is appended, so it is the last one on the page. If that one is of another
        // kind the answer is null, which the caller has to check before using it.
        T* object = wxDynamicCast(m_item->m_Page.m_arrObjects.back(), T);
        if (!object)
            return nullptr;
        // The drag covered only 40 x 30, so a size of 200 x 100 can come only from the picture.
        // The position is the point where the button was pressed.
        EXPECT_EQ(object->m_rect, wxRect(at, wxSize(200, 100))) << "the picture's size";
        EXPECT_EQ(m_frame->GetInspectorObject(), object);
        ExpectOneStep("inserted", m_steps);
        // From here on no dialog is answered with the photo any more.
        m_answer = nullptr;
        return object;
    }
    // Every row of the kind under prefix edited once, in the grid's order;
    // skip names rows walked elsewhere. Answers the rows edited.
    template <class T>
    std::set<wxString> EditEveryRow(const wxString& prefix, const std::map<wxString, FieldReader<T>>& fields,
                                    const std::set<wxString>& skip)
    {
        std::set<wxString> edited;
        wxPropertyGridPage* page = m_frame->GetPropertyInspector()->GetPropertiesPage();
        std::vector<wxString> names;
        // The names are copied before the first edit, so no iterator or row pointer is held while
        // the edits change the grid. Iterating over all rows also reaches nested ones such as
        // "caption.Title.Bold"; categories hold no value and are left out.
        for (wxPropertyGridIterator it = page->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            if (!(*it)->IsCategory() && (*it)->GetName().StartsWith(prefix))
                names.push_back((*it)->GetName());
        for (const wxString& name : names)
        {
            if (skip.count(name))
                continue;
            SCOPED_TRACE(name);
            const auto field = fields.find(name);
            if (field == fields.end())
            {
                // A row without a reader fails the test instead of being passed over, so rows
                // added to the inspector cannot go unchecked.
                ADD_FAILURE() << "a row the walk does not know";
                continue;
            }
            wxPGProperty* row = Row(name);
            wxVariant value = AnotherValue(row);
            // Picture rows get a file that exists, as the usual changed text would name none. For
            // the rows that size the object, this also leads to the 120 x 80 the test expects
            // afterwards.
            if (name.EndsWith("Image") || name.EndsWith("Filename"))
                value = wxVariant(m_pictures.File("other.png"));
            EditShownRow(name, value);
            // The object is asked for again after each edit, and the row is looked up again below,
            // so nothing relies on a pointer from before the edit.
            T* object = wxDynamicCast(m_frame->GetInspectorObject(), T);
            if (!object)
            {
                ADD_FAILURE() << "the inspector left the object";
                break;
            }
            EXPECT_TRUE(Holds(Row(name), value, field->second(*object)));
            edited.insert(name);
        }
        return edited;
    }

    testutil::CTempDir m_pictures;
    size_t m_steps = 0;
};

TEST_P(RollOverInMainWindow, BothKindsWithEveryRowAndEveryEffect)
{
    // Locals are destroyed in reverse order: the project is closed first, still in the language
    // under test, and English is loaded after that.
    CEnglishAfterwards english;
    CCloseProject close{m_manager};
    StartCounting();
    m_steps = Steps();
    const bool german = wxString(GetParam()) == "German";

    // The rollover image.
    CWebRollOver* rollover = Insert<CWebRollOver>(CWebRollOver::ToolId, wxPoint(40, 40));
    ASSERT_NE(rollover, nullptr);
    const int rolloverId = rollover->m_nObjectID;
    ASSERT_NE(Row("rollover.Animation"), nullptr);
    EXPECT_EQ(Row("rollover.Animation")->GetLabel(), wxGetTranslation("Animation"));
    if (german)
    {
        // wxGetTranslation returns the English text when a translation is missing, so the
        // comparison above would pass without a German catalogue. A literal German label shows
        // that the language was really loaded.
        EXPECT_EQ(Row("rollover.HoverImage")->GetLabel(), wxString("Bild unter dem Mauszeiger"));
    }
    Shot("rollover-inserted");
    const std::set<wxString> rolloverRows =
        EditEveryRow<CWebRollOver>("rollover.", RollOverFields(), {"rollover.Animation"});
    // Unknown rows fail inside the walk, and equal counts show that every entry of the map met a
    // row. Together the two checks keep the map and the inspector in step in both directions.
    EXPECT_EQ(rolloverRows.size(), RollOverFields().size());
    rollover = wxDynamicCast(m_frame->GetInspectorObject(), CWebRollOver);
    ASSERT_NE(rollover, nullptr);
    EXPECT_EQ(rollover->m_rect.GetSize(), wxSize(120, 80)) << "sized to the new initial picture";
    // The Size row follows, once the canvas's size check has run.
    {
        // Polls for at most three seconds, letting events run between looks. The loop also ends if
        // the row disappears, which the assertion after it then reports.
        const wxLongLong end = wxGetLocalTimeMillis() + 3000;
        while (Row(ObjectRows::Size) && Row(ObjectRows::Size)->GetValueAsString() != "120; 80" &&
               wxGetLocalTimeMillis() < end)
        {
            wxYield();
            wxMilliSleep(10);
        }
        ASSERT_NE(Row(ObjectRows::Size), nullptr);
        EXPECT_EQ(Row(ObjectRows::Size)->GetValueAsString(), "120; 80");
    }
    // Every effect, each one step, shown under its translated name.
    for (int effect = 1; effect <= CWebRollOver::EffectCount; ++effect)
    {
        // Starting at 1 and wrapping to 0 at the end visits each effect once and makes every edit
        // a real change, since consecutive values differ. It also leaves the rollover on effect 0,
        // which the last check of the test relies on.
        const int kind = effect % CWebRollOver::EffectCount; // ends on "None"
        SCOPED_TRACE(kind);
        EditShownRow("rollover.Animation", wxVariant(static_cast<long>(kind)));
        rollover = wxDynamicCast(m_frame->GetInspectorObject(), CWebRollOver);
        ASSERT_NE(rollover, nullptr);
        EXPECT_EQ(rollover->m_nObjectID, rolloverId);
        EXPECT_EQ(rollover->m_nAnimation, kind);
        EXPECT_EQ(Row("rollover.Animation")->GetValueAsString(),
                  wxGetTranslation(wxString::FromUTF8(CWebRollOver::GetEffectLabel(kind))));
    }
    Shot("rollover-rows-edited");

    // The caption image.
    CWebRollOverText* caption = Insert<CWebRollOverText>(CWebRollOverText::ToolId, wxPoint(300, 240));
    ASSERT_NE(caption, nullptr);
    const int captionId = caption->m_nObjectID;
    // A slide effect first, so that the easing and the position are offered.
    EditShownRow("caption.Animation", wxVariant(static_cast<long>(CWebRollOverText::EffectSlideLeft)));
    const std::set<wxString> captionRows =
        EditEveryRow<CWebRollOverText>("caption.", CaptionFields(), {"caption.Animation"});
    // The walk ran with the slide effect set, and EditShownRow expects each row to be enabled, so
    // this also covers the easing and position rows for the one effect that the loop below skips.
    EXPECT_EQ(captionRows.size(), CaptionFields().size());
    caption = wxDynamicCast(m_frame->GetInspectorObject(), CWebRollOverText);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->m_rect.GetSize(), wxSize(120, 80)) << "sized to the new picture";
    Shot("caption-rows-edited");
    for (int effect = 0; effect < CWebRollOverText::EffectCount; ++effect)
    {
        SCOPED_TRACE(effect);
        if (effect == CWebRollOverText::EffectSlideLeft)
            continue; // shown already
        EditShownRow("caption.Animation", wxVariant(static_cast<long>(effect)));
        caption = wxDynamicCast(m_frame->GetInspectorObject(), CWebRollOverText);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->m_nObjectID, captionId);
        EXPECT_EQ(caption->m_nAnimation, effect);
        // Both conditions rest on the order of the effect constants: the easing applies to the
        // unbroken range from SlideLeft to SlideDown, the position to everything before
        // DiagonalSlide. An effect inserted between them changes what is expected here.
        EXPECT_EQ(Row("caption.Easing")->IsEnabled(),
                  effect >= CWebRollOverText::EffectSlideLeft && effect <= CWebRollOverText::EffectSlideDown);
        EXPECT_EQ(Row("caption.Position")->IsEnabled(), effect < CWebRollOverText::EffectDiagonalSlide);
        if (effect == CWebRollOverText::EffectDiagonalSlide)
            Shot("caption-effect-diagonal-slide");
    }

    // Undo takes back the last effect only; both objects keep their rows.
    ASSERT_TRUE(Command(ID_UNDO));
    FlushIdle();
    // The pointers from before the undo are dropped and both objects are found again by their ids,
    // since undoing may have put other instances on the page.
    caption = nullptr;
    rollover = nullptr;
    for (CBriselObject* object : m_item->m_Page.m_arrObjects)
    {
        if (object->m_nObjectID == captionId)
            caption = wxDynamicCast(object, CWebRollOverText);
        if (object->m_nObjectID == rolloverId)
            rollover = wxDynamicCast(object, CWebRollOver);
    }
    ASSERT_TRUE(caption && rollover);
    // The loop's last edit set EffectCount - 1 and the one before it EffectCount - 2, so taking
    // back one step leads here. This holds as long as the skipped SlideLeft is neither of those
    // two.
    EXPECT_EQ(caption->m_nAnimation, CWebRollOverText::EffectCount - 2);
    // These values were set in earlier steps, so they show that the undo went back no further than
    // the last effect.
    EXPECT_EQ(caption->m_strImageFileName, m_pictures.File("other.png"));
    EXPECT_EQ(rollover->m_strHoverImage, m_pictures.File("other.png"));
    EXPECT_EQ(rollover->m_nAnimation, 0);
}

// The parameter doubles as the suffix of the case's name, where GoogleTest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, RollOverInMainWindow, ::testing::Values("English", "German"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });
