// The form template library as the wizard reads it: the rules of the file
// (letter case, references, strict Base64, selection lists, the country
// list), the shipped library, and damaged or hostile files, which list no
// template and say so, never crash and never leak.
#include "common/TestHelpers.h"
#include "TestPaths.h"
#include "core/Resources.h"
#include "dialogs/FormWizardPage2.h"
#include "objects/form/FormTemplateLibrary.h"
#include "objects/form/WebButton.h"
#include "objects/form/WebCombobox.h"
#include "objects/form/WebEditbox.h"
#include "objects/form/WebHiddenField.h"
#include "objects/form/WebLabel.h"

#include <gtest/gtest.h>

#include <wx/base64.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <memory>

namespace
{
// For raw bytes such as a PNG; the overload below takes text.
wxString Base64(const std::vector<unsigned char>& bytes)
{
    return wxBase64Encode(bytes.data(), bytes.size());
}

wxString Base64(const wxString& text)
{
    // The buffer is kept in a variable so that the pointer and the length come from one conversion
    // and stay valid during the encoding. The length counts UTF-8 bytes, not characters.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return wxBase64Encode(utf8.data(), utf8.length());
}

// Makes a plain one-colour PNG in memory, so the preview tests need no picture files. wxImage can
// only write it if the PNG handler has been registered beforehand.
std::vector<unsigned char> PngOf(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 120, 200);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    return testutil::StreamBytes(out);
}

// Puts the given templates into a complete file with CR LF line ends. Nothing is escaped, so the
// callers write references such as &amp; themselves.
wxString Library(const wxString& templates)
{
    return "<?xml version=\"1.0\"?>\r\n<LIBRARY>\r\n" + templates + "\r\n</LIBRARY>\r\n";
}

wxString Template(const wxString& attributes, const wxString& children)
{
    return "<FORM_TEMPLATE " + attributes + ">" + children + "</FORM_TEMPLATE>";
}
} // namespace

// One rule of the file per row: the template text and what the reader makes of it.
struct SReaderCase
{
    const char* name;
    wxString file;
    // The lambdas return nothing, so they may use ASSERT macros. A failed one leaves only that
    // lambda, and the loop goes on with the next case.
    std::function<void(const CFormTemplateLibrary&)> check;
};

TEST(FormTemplateLibrary, ReadsTheRulesOfTheFile)
{
    // The code contains CR LF line ends, which must come through the decoding unchanged.
    const wxString code = "<?php\r\n// mail the form\r\n$sent = true;\r\n?>";
    wxString wrapped = Base64(code);
    // Position 8 lies after two whole groups of four Base64 characters. A CR, LF and tab there
    // must be skipped, whereas the blank in case B1 below spoils the whole text.
    wrapped.insert(8, "\r\n\t");
    const std::vector<SReaderCase> cases = {
        {"method POST in capitals only", Library(Template("title=\"A\" method=\"POST\"", "") +
                                                 Template("title=\"B\" method=\"post\"", "")),
         [](const CFormTemplateLibrary& l) {
             EXPECT_TRUE(l.Find("A")->m_bPost);
             EXPECT_FALSE(l.Find("B")->m_bPost);
         }},
        {"element and attribute names in any case, titles compared exactly",
         Library("<form_template TITLE=\"Contact\" Name=\"c\"><Form_Control TYPE=\"editbox\" label=\"L\"/>"
                 "</form_template>" +
                 Template("title=\"contact\"", "")),
         [](const CFormTemplateLibrary& l) {
             // Titles that differ only in case make two templates, and a third spelling finds
             // neither.
             ASSERT_EQ(l.GetTemplates().size(), 2u);
             ASSERT_NE(l.Find("Contact"), nullptr);
             EXPECT_EQ(l.Find("Contact")->m_strName, "c");
             ASSERT_EQ(l.Find("Contact")->m_arrControls.size(), 1u);
             // The type is stored in capitals however the file spells it, so it can be compared
             // with names such as EDITBOX.
             EXPECT_EQ(l.Find("Contact")->m_arrControls[0].m_strType, "EDITBOX");
             EXPECT_TRUE(l.Find("contact")->m_arrControls.empty());
             EXPECT_EQ(l.Find("CONTACT"), nullptr);
         }},
        {"two templates of one title: the first counts",
         Library(Template("title=\"T\" name=\"first\"", "") + Template("title=\"T\" name=\"second\"", "")),
         [](const CFormTemplateLibrary& l) {
             // The second template stays in the list; only the search by title stops at the first.
             EXPECT_EQ(l.GetTemplates().size(), 2u);
             EXPECT_EQ(l.Find("T")->m_strName, "first");
         }},
        {"references in the action and in labels",
         Library(Template("title=\"E\" action=\"send.php?a=1&amp;b=2\"",
                          "<FORM_CONTROL type=\"EDITBOX\" label=\"Fish &amp; chips\" value=\"&quot;x&quot;\"/>")),
         [](const CFormTemplateLibrary& l) {
             EXPECT_EQ(l.Find("E")->m_strAction, "send.php?a=1&b=2");
             EXPECT_EQ(l.Find("E")->m_arrControls[0].m_strLabel, "Fish & chips");
             EXPECT_EQ(l.Find("E")->m_arrControls[0].m_strValue, "\"x\"");
         }},
        {"processing code wrapped over lines decodes; a later one replaces it",
         Library(Template("title=\"P\"", "<FORM_PROCESSING_CODE>" + Base64(wxString("first")) +
                                             "</FORM_PROCESSING_CODE><FORM_PROCESSING_CODE>\r\n" + wrapped +
                                             "\r\n</FORM_PROCESSING_CODE>")),
         [code](const CFormTemplateLibrary& l) { EXPECT_EQ(l.Find("P")->m_strProcessingCode, code); }},
        {"Base64 with a blank, a stray character or bad fill gives nothing",
         Library(Template("title=\"B1\"", "<FORM_PROCESSING_CODE>cGhw IGNvZGU=</FORM_PROCESSING_CODE>") +
                 Template("title=\"B2\"", "<FORM_PROCESSING_CODE>cGhw*GNvZGU=</FORM_PROCESSING_CODE>") +
                 Template("title=\"B3\"", "<FORM_PROCESSING_CODE>cG=wIGNvZGU=</FORM_PROCESSING_CODE>") +
                 Template("title=\"B4\"", "<FORM_PROCESSING_CODE>cGhwIGNvZGU</FORM_PROCESSING_CODE>") +
                 Template("title=\"B5\"", "<FORM_PREVIEW>&#233;Vk=</FORM_PREVIEW>")),
         [](const CFormTemplateLibrary& l) {
             // B1 has a blank, B2 a star, B3 a fill character inside its first group, B4 only 11
             // characters so that its last group is one short, and B5 a character outside ASCII.
             // B5 is a preview and the others are code, so both members are checked for each, and
             // no partly decoded bytes may remain.
             for (const char* title : {"B1", "B2", "B3", "B4", "B5"})
             {
                 EXPECT_TRUE(l.Find(title)->m_strProcessingCode.empty()) << title;
                 EXPECT_TRUE(l.Find(title)->m_preview.empty()) << title;
             }
         }},
        {"selected only as exactly true; unknown types kept for the page to skip",
         Library(Template("title=\"S\"", "<FORM_CONTROL type=\"CheckBox\" selected=\"TRUE\"/>"
                                         "<FORM_CONTROL type=\"RADIOBUTTON\" selected=\"true\"/>"
                                         "<FORM_CONTROL type=\"SLIDER\"/><FORM_CONTROL/>")),
         [](const CFormTemplateLibrary& l) {
             const auto& controls = l.Find("S")->m_arrControls;
             // The control without any type is kept as well, so the count matches the elements in
             // the file.
             ASSERT_EQ(controls.size(), 4u);
             // The odd case of the type does no harm, but the value TRUE in capitals does not
             // select the control.
             EXPECT_FALSE(controls[0].m_bSelected);
             EXPECT_TRUE(controls[1].m_bSelected);
             // The caller owns the created object, hence the smart pointers. For an unknown or
             // empty type the result is null, which a caller has to check.
             std::unique_ptr<CBriselObject> slider(CFormTemplateLibrary::CreateControl(controls[2]));
             std::unique_ptr<CBriselObject> none(CFormTemplateLibrary::CreateControl(controls[3]));
             EXPECT_EQ(slider, nullptr);
             EXPECT_EQ(none, nullptr);
         }},
        {"a selection list with an option and the countries",
         Library(Template("title=\"C\"", "<FORM_CONTROL type=\"COMBOBOX\" name=\"colour\">"
                                         "<SELECT_OPTION name=\"Red\" value=\"r\" selected=\"true\"/>"
                                         "<SELECT_COUNTRY/></FORM_CONTROL>"
                                         "<FORM_CONTROL type=\"EDITBOX\"><SELECT_OPTION name=\"x\"/></FORM_CONTROL>")),
         [](const CFormTemplateLibrary& l) {
             const auto& items = l.Find("C")->m_arrControls[0].m_arrItems;
             // One option plus the 236 countries, added in the order of the elements.
             ASSERT_EQ(items.size(), 237u);
             // An item is the name, the value and Yes or No for selected, joined by bars. A
             // country uses its name for both of the first two and is not selected.
             EXPECT_EQ(items[0], "Red|r|Yes");
             EXPECT_EQ(items[1], "Afghanistan|Afghanistan|No");
             EXPECT_EQ(items[236], "Zimbabwe|Zimbabwe|No");
             // Options inside a control that is not a selection list are ignored.
             EXPECT_TRUE(l.Find("C")->m_arrControls[1].m_arrItems.empty());
         }},
        {"a file whose first element is a template offers none",
         "<FORM_TEMPLATE title=\"Root\"><FORM_TEMPLATE title=\"Inner\"/></FORM_TEMPLATE>",
         [](const CFormTemplateLibrary& l) {
             // Its children are templates of an unnamed root: the root itself is not.
             EXPECT_EQ(l.Find("Root"), nullptr);
         }},
    };
    for (const SReaderCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case gets a new library, so nothing read by one can satisfy the check of the next.
        // The result of Parse is not looked at here; the checks judge only what was read.
        CFormTemplateLibrary library;
        library.Parse(c.file);
        c.check(library);
    }
}

TEST(FormTemplateLibrary, CountryListKeepsItsOrder)
{
    const wxArrayString& countries = CFormTemplateLibrary::Countries();
    // The same 236 entries follow the single option in the selection list case above.
    ASSERT_EQ(countries.size(), 236u);
    // The list is not sorted by the names it shows: Vatican City stands between Heard Island and
    // Honduras, and both Koreas between Kiribati and Kuwait. Sorting it would break these checks.
    // Index gives -1 for a missing name, so if both names of a pair were gone, -1 would be
    // compared with 0 and the check would still fail.
    EXPECT_EQ(countries.Index("Vatican City"), countries.Index("Heard Island and Mcdonald Islands") + 1);
    EXPECT_EQ(countries.Index("Honduras"), countries.Index("Vatican City") + 1);
    EXPECT_EQ(countries.Index("South Korea"), countries.Index("Kiribati") + 1);
    EXPECT_EQ(countries.Index("North Korea"), countries.Index("South Korea") + 1);
    EXPECT_EQ(countries.Index("Kuwait"), countries.Index("North Korea") + 1);
    // The search is by exact spelling, capital D and apostrophe included.
    EXPECT_NE(countries.Index("Cote D'Ivoire"), wxNOT_FOUND);
}

// The controls a template's types make, with their sizes and settings.
TEST(FormTemplateLibrary, ControlsOfEveryType)
{
    // A size of 0 by 0 means that the size is not checked for this type, as for HIDDEN and LABEL.
    struct SType
    {
        const char* type;
        wxSize size;
        const char* text;
    };
    const SType types[] = {{"CHECKBOX", {20, 20}, "Checkbox"},     {"COMBOBOX", {200, 25}, "Combobox"},
                           {"EDITBOX", {200, 25}, "Editbox"},      {"FILEUPLOAD", {200, 25}, "FileUpload"},
                           {"SUBMITBUTTON", {96, 25}, "SubmitButton"}, {"RESETBUTTON", {96, 25}, "ResetButton"},
                           {"RADIOBUTTON", {20, 20}, "RadioButton"}, {"TEXTAREA", {200, 100}, "TextArea"},
                           {"HIDDEN", {0, 0}, "HiddenField"},      {"LABEL", {0, 0}, "Label"}};
    for (const SType& t : types)
    {
        SCOPED_TRACE(t.type);
        SFormTemplateControl control;
        control.m_strType = t.type;
        control.m_strName = "n";
        // Left empty on purpose, for the button check at the end of the loop.
        control.m_strValue = "";
        std::unique_ptr<CBriselObject> object(CFormTemplateLibrary::CreateControl(control));
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(CFormTemplateLibrary::GetControlText(object.get()), t.text);
        // The width alone decides whether the rectangle is compared. A new control must lie at the
        // origin with its default size.
        if (t.size.x)
        {
            EXPECT_EQ(object->m_rect, wxRect(wxPoint(0, 0), t.size));
        }
        // The cast gives null for an object that is not a CWebButton, so the other types pass over
        // this block.
        if (auto* button = wxDynamicCast(object.get(), CWebButton))
        {
            EXPECT_EQ(button->m_fieldName, "n");
            // An empty value overwrites the push button's own caption.
            EXPECT_EQ(button->m_value, "");
        }
    }
}

TEST(FormTemplateLibrary, ShippedLibraryHasItsTemplatesWithPreviews)
{
    CFormTemplateLibrary library;
    // Read from the source tree, so the test checks the file in the resources folder and not an
    // installed copy. If loading fails, the library's own error text is printed.
    ASSERT_TRUE(library.Load(wxString(BRISEL_SOURCE_DIR) + "/resources/forms.dat")) << library.GetError();
    for (const char* title : {"Contact Form", "Feedback Form", "Order Form", "Newsletter Sign-up"})
    {
        SCOPED_TRACE(title);
        const SFormTemplate* form = library.Find(title);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->m_bPost);
        // The action must come out as literal PHP, angle brackets included.
        EXPECT_EQ(form->m_strAction, "<?php echo basename(__FILE__); ?>");
        EXPECT_TRUE(form->m_strProcessingCode.empty());
        EXPECT_TRUE(CFormWizardPage2::MakePreview(form->m_preview, wxSize(200, 200)).IsOk());
        // Gathered over all controls of a template: each needs at least one submit button and one
        // control named exactly email, in whatever order they stand.
        bool submit = false, email = false;
        for (const SFormTemplateControl& control : form->m_arrControls)
        {
            // Made only to prove that the type is known, and freed at the end of each pass.
            std::unique_ptr<CBriselObject> object(CFormTemplateLibrary::CreateControl(control));
            EXPECT_NE(object, nullptr) << control.m_strType;
            submit = submit || control.m_strType == "SUBMITBUTTON";
            email = email || control.m_strName == "email";
        }
        EXPECT_TRUE(submit);
        EXPECT_TRUE(email);
    }
}

// A box of 200 by 200 leaves 198 by 198 for the picture, and the smaller of the two ratios scales
// both sides so that the proportions stay.
TEST(FormTemplateLibrary, PreviewIsScaledIntoItsBox)
{
    struct SCase
    {
        int width, height;
        wxSize shown;
    };
    // 400 by 100 is scaled by 198/400, giving 198 by 49.5, cut to 49. 50 by 100 is enlarged by
    // 1.98 to 99 by 198, so small pictures grow to fill the box. 198 by 198 stays as it is.
    for (const SCase& c : {SCase{400, 100, {198, 49}}, SCase{50, 100, {99, 198}}, SCase{198, 198, {198, 198}}})
    {
        const wxImage preview = CFormWizardPage2::MakePreview(PngOf(c.width, c.height), wxSize(200, 200));
        ASSERT_TRUE(preview.IsOk());
        EXPECT_EQ(preview.GetSize(), c.shown) << c.width << "x" << c.height;
    }
}

// Files a user may put in place of the library: each lists no template (or
// what is sound in it), says why when nothing is usable, and never crashes.
TEST(FormTemplateLibrary, DamagedAndHostileFiles)
{
    testutil::CTempDir dir;
    // Binary mode and the explicit size keep line ends and zero bytes as given. The file is closed
    // when the lambda ends, so its contents are on disk before Load opens the returned path.
    auto write = [&](const wxString& name, const std::string& bytes) {
        wxFFile file(dir.File(name), "wb");
        file.Write(bytes.data(), bytes.size());
        return dir.File(name);
    };
    CFormTemplateLibrary library;
    // Load gives false here as it does for a damaged file; only the error text tells the two
    // apart.
    EXPECT_FALSE(library.Load(dir.File("missing.dat")));
    EXPECT_TRUE(library.GetError().empty()) << "a missing library is no fault";

    const std::string good = Library(Template("title=\"Contact\"", "<FORM_CONTROL type=\"EDITBOX\"/>")).ToStdString();
    // The cut at 30 characters falls inside the opening LIBRARY tag: the XML line takes 23 with
    // its line end, which leaves 7 of the tag. The binary sample states its length of 16, because
    // it contains zero bytes that would otherwise end the string early.
    for (const auto& damaged : std::vector<std::pair<const char*, std::string>>{
             {"empty", ""},
             {"truncated", good.substr(0, 30)},
             {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
             {"no templates", "<LIBRARY><OTHER/></LIBRARY>"}})
    {
        SCOPED_TRACE(damaged.first);
        // The same library object and the same file name are used for each sample, so every failed
        // load has to leave the list empty and set an error.
        EXPECT_FALSE(library.Load(write("damaged.dat", damaged.second)));
        EXPECT_TRUE(library.GetTemplates().empty());
        EXPECT_FALSE(library.GetError().empty());
    }
    {
        SCOPED_TRACE("huge");
        std::string huge = "<LIBRARY>";
        // The blanks alone reach the limit, so the two tags take the file 19 bytes past it.
        huge.append(CFormTemplateLibrary::MaxFileBytes, ' ');
        huge += "</LIBRARY>";
        EXPECT_FALSE(library.Load(write("huge.dat", huge)));
        EXPECT_FALSE(library.GetError().empty());
    }
    {
        SCOPED_TRACE("5,000 controls and odd options");
        wxString controls;
        for (int i = 0; i < 5000; ++i)
            controls += "<FORM_CONTROL type=\"EDITBOX\" name=\"f" + wxString::Format("%d", i) + "\"/>";
        controls += "<FORM_CONTROL type=\"COMBOBOX\"><SELECT_OPTION name=\"a|b\" value=\"&lt;/script&gt;&quot;\"/>"
                    "</FORM_CONTROL>";
        // Too many controls do not make the file unusable: Parse still succeeds, and the template
        // keeps no more than MaxControls of them.
        ASSERT_TRUE(library.Parse(Library(Template("title=\"Many\"", controls))));
        const auto& list = library.Find("Many")->m_arrControls;
        EXPECT_EQ(list.size(), CFormTemplateLibrary::MaxControls);
    }
    {
        SCOPED_TRACE("a preview of 40,000 x 40,000 pixels");
        // A PNG header announcing the size, with too little data for it.
        std::vector<unsigned char> header = PngOf(2, 2);
        const unsigned side = 40000;
        // In a PNG, 8 bytes of signature and 8 of chunk length and type come before the width at
        // offset 16; the height follows at 20. Both are four bytes with the highest first, so
        // 40,000, or 0x9C40, is written as 00 00 9C 40.
        for (int at : {16, 20})
        {
            header[at] = static_cast<unsigned char>(side >> 24);
            header[at + 1] = static_cast<unsigned char>((side >> 16) & 0xFF);
            header[at + 2] = static_cast<unsigned char>((side >> 8) & 0xFF);
            header[at + 3] = static_cast<unsigned char>(side & 0xFF);
        }
        ASSERT_TRUE(library.Parse(Library(Template("title=\"Big\"", "<FORM_PREVIEW>" + Base64(header) +
                                                                        "</FORM_PREVIEW>"))));
        int width = 0, height = 0;
        // The size can be read although the picture data does not match it, which lets a caller
        // judge a picture by its announced size.
        ASSERT_TRUE(CFormTemplateLibrary::ProbeImageSize(library.Find("Big")->m_preview, width, height));
        EXPECT_EQ(width, 40000);
        // At three bytes a pixel, a wxImage of this size would take 4.8 thousand million bytes.
        // The result must be an invalid image, which callers detect with IsOk.
        EXPECT_FALSE(CFormWizardPage2::MakePreview(library.Find("Big")->m_preview, wxSize(200, 200)).IsOk());
        const std::vector<unsigned char> junk = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
        EXPECT_FALSE(CFormWizardPage2::MakePreview(junk, wxSize(200, 200)).IsOk());
    }
}
