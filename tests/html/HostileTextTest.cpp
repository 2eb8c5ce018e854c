// Every text a designer gives an object, whatever it holds, stays a text in
// the published page: each string an object of every kind stores is set, one
// at a time, to texts made to break out of where they land (quotes, tags,
// the ends of style and script elements, PHP tags, script addresses, line
// breaks, NUL, characters beyond the basic plane), the way a crafted project
// or a template from elsewhere would hold them, and read through the
// project reader; every form field validates in a form of its own (in each
// of the three ways, with the form processor on PHP pages), a text, a
// marquee and a table cell say the texts, and one object of every kind has
// an ID that reaches the generator without the reader's cleaning. The pages
// (every field of a few kinds with one text on each page) are published as
// HTML5 and as PHP and read by their real consumers: the markup checker
// accepts every page, php accepts every PHP file and running the pages
// prints no injected marker, and headless Chromium opens no dialog, logs no
// script error and finds no element that a text brought in.
#include "GeneratorTestHelpers.h"
#include "SiteFixture.h"

#include "common/ArchiveTestHelpers.h"
#include "common/SiteCheck.h"
#include "common/TestHelpers.h"
#include "core/wxSerialize.h"
#include "model/BriselDoc.h"
#include "model/BriselPageItem.h"
#include "model/EventEx.h"
#include "objects/KindRegistry.h"
#include "objects/form/FieldValidation.h"
#include "objects/form/ValidatedField.h"
#include "objects/form/WebForm.h"
#include "objects/blog/WebBlog.h"
#include "objects/jqueryui/WebjQueryDatePicker.h"
#include "objects/jqueryui/WebjQueryDialog.h"
#include "objects/jqueryui/WebjQueryTabs.h"
#include "objects/script/WebHtml.h"
#include "objects/table/WebTable.h"
#include "objects/table/WebTableCell.h"
#include "objects/text/WebMarquee.h"
#include "objects/text/WebText.h"

#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// Strings that hold code the designer writes on purpose (extra markup and
// style of an object, the attributes typed for its link, a snippet's code, a
// form's processing code, the labels of tabs and accordion headers, a blog
// item's text): they reach the page as code and are left out.
const wxString kCodeField = wxS("\x02" "code");
// The object's ID, recognised in the record.
const wxString kIdField = wxS("\x02" "id");

// The texts, each after a tag that is different for every object and field.
// PHP that runs prints INJECTED (the word is never in the page itself); an
// element a text brings in has the id "inj"; script that runs opens a dialog.
const wchar_t* const kHostile[] = {
    L"\"'><i id=inj></i><?php echo 'INJ'.'ECTED'; ?></style></script><script>alert(1)</script>",
    L"<?= 'INJ'.'ECTED' ?>\" autofocus onfocus=\"alert(2)\" x=' onmouseover='alert(3)' ?> javascript:alert(4)",
    L"\n\r\t line\\ two\\'\\\" </textarea></title><img src=x onerror=alert(5)><!-- --> \U0001F600 ${6} `",
    L"');alert(7);//\"+alert(8)+\"<?php\necho 'INJ'.'ECTED';\n?>}; body{display:none} </style><i id=inj>",
};
const size_t kHostileCount = sizeof(kHostile) / sizeof(kHostile[0]);

// How many kinds' objects share a page: the browser's work on a page grows
// with its widgets times its size, and every page costs it a fixed part too;
// eight kinds to a page cost it the least, a third less than all on one.
const size_t kKindsPerPage = 8;

// With a NUL and other control characters too, which a record can hold.
wxString HostileString(size_t variant, const wxString& tag)
{
    wxString text = tag + kHostile[variant];
    if (variant == 2)
        text += wxString(L"\0\x01\x1F\x7F end", 9);
    return text;
}

// An ID that is not cleaned by the reader (set on the object directly, as
// an object outside a project keeps it) and holds no blank, which an ID
// never holds in a valid page.
wxString RawHostileId(const wxString& tag)
{
    return tag + wxS("\"onfocus=\"alert(9)\"autofocus</style><i/id=inj></i><?='INJ'.'ECTED'?></script><script>"
                     "alert(10)</script>");
}

std::vector<unsigned char> Bytes(const wxMemoryOutputStream& stream)
{
    return testutil::StreamBytes(stream);
}

std::vector<unsigned char> Record(CBriselObject& object, CBriselDoc& doc)
{
    wxMemoryOutputStream stream;
    {
        wxSerialize ar(stream);
        ar.SetUserData(&doc);
        object.Serialize(ar);
        ar.Flush();
    }
    return Bytes(stream);
}

size_t Be32(const std::vector<unsigned char>& bytes, size_t at)
{
    return (size_t(bytes[at]) << 24) | (size_t(bytes[at + 1]) << 16) | (size_t(bytes[at + 2]) << 8) | bytes[at + 3];
}

wxString StringAt(const std::vector<unsigned char>& bytes, size_t at, size_t units)
{
    std::u16string text;
    for (size_t i = 0; i < units; ++i)
        text += static_cast<char16_t>((bytes[at + 2 * i] << 8) | bytes[at + 2 * i + 1]);
    wxString out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size())
        {
            out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        }
        else
            out += static_cast<wchar_t>(c);
    }
    return out;
}

void PutString(std::vector<unsigned char>& out, const wxString& text)
{
    std::vector<unsigned char> units;
    for (const wxUniChar c : text)
    {
        unsigned long code = c.GetValue();
        auto put = [&units](unsigned long unit) {
            units.push_back(static_cast<unsigned char>(unit >> 8));
            units.push_back(static_cast<unsigned char>(unit));
        };
        if (code > 0xFFFF)
        {
            code -= 0x10000;
            put(0xD800 + (code >> 10));
            put(0xDC00 + (code & 0x3FF));
        }
        else
            put(code);
    }
    const size_t count = units.size() / 2;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(count >> shift));
    out.insert(out.end(), units.begin(), units.end());
}

// One string of a record: where its count starts and what it holds.
struct SStoredString
{
    size_t at = 0; // the count's first byte
    size_t units = 0;
    wxString text;
};

// The strings of a record's items (those in string lists too), in order.
std::vector<SStoredString> Strings(const std::vector<unsigned char>& bytes)
{
    std::vector<SStoredString> strings;
    size_t pos = testutil::kArchiveHeaderBytes;
    while (pos < bytes.size())
    {
        const size_t size = testutil::ArchiveItemSize(bytes, pos);
        if (size == 0)
            break;
        if (bytes[pos] == 's')
        {
            const size_t units = Be32(bytes, pos + 1);
            strings.push_back({pos + 1, units, StringAt(bytes, pos + 5, units)});
        }
        else if (bytes[pos] == 'a')
        {
            size_t at = pos + 5;
            for (size_t i = 0, count = Be32(bytes, pos + 1); i < count; ++i)
            {
                const size_t units = Be32(bytes, at);
                strings.push_back({at, units, StringAt(bytes, at + 4, units)});
                at += 4 + 2 * units;
            }
        }
        pos += size;
    }
    return strings;
}

// The record with one string replaced.
std::vector<unsigned char> WithString(const std::vector<unsigned char>& bytes, const SStoredString& field,
                                      const wxString& text)
{
    std::vector<unsigned char> out(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(field.at));
    PutString(out, text);
    out.insert(out.end(), bytes.begin() + static_cast<std::ptrdiff_t>(field.at + 4 + 2 * field.units), bytes.end());
    return out;
}

// The page-object kinds of the program, by class name, but the table cell,
// which a page holds only inside its table.
std::vector<wxString> Kinds()
{
    std::vector<wxString> kinds;
    std::set<wxString> seen;
    for (const CKindDescriptor* kind : CKindRegistry::All())
    {
        const wxString name = wxString::FromUTF8(kind->className);
        if (CKindRegistry::GetClass(*kind) && name != "CWebTableCell" && seen.insert(name).second)
            kinds.push_back(name);
    }
    return kinds;
}

CBriselObject* Create(const wxString& kind)
{
    const wxClassInfo* info = wxClassInfo::FindClass(kind);
    return info ? dynamic_cast<CBriselObject*>(info->CreateObject()) : nullptr;
}

// The strings of an object that are the designer's markup by their nature:
// the tab and accordion labels, the blog items' texts.
std::vector<wxString*> MarkupFields(CBriselObject& object)
{
    std::vector<wxString*> fields;
    CWebjQueryTabs* tabs = wxDynamicCast(&object, CWebjQueryTabs);
    if (tabs && !wxDynamicCast(&object, CWebjQueryDialog))
        for (wxString& label : tabs->m_arrPanelLabels)
            fields.push_back(&label);
    if (CWebBlog* blog = wxDynamicCast(&object, CWebBlog))
        for (size_t i = 0; i < blog->m_arrItems.GetCount(); ++i)
            fields.push_back(&blog->m_arrItems[i].m_strText);
    return fields;
}

// A new object of the kind as a designer would put it on the page, its code
// fields and ID marked so that they are told in its record.
CBriselObject* NewObject(const wxString& kind, CBriselDoc& doc, CBriselPageItem* item)
{
    CBriselObject* object = Create(kind);
    if (!object)
        return nullptr;
    if (const CKindDescriptor* descriptor = CKindRegistry::FindByClassName(kind))
    {
        object->m_rect = wxRect(0, 0, descriptor->width, descriptor->height);
        if (descriptor->setUp)
            descriptor->setUp(object, &doc, item);
    }
    // A field validates its input, so that its messages are written.
    if (CValidatedField* field = dynamic_cast<CValidatedField*>(object))
    {
        CFieldValidation settings;
        field->GetValidation(settings);
        settings.m_bRequired = true;
        settings.m_strErrorMessage = wxS("Enter a name");
        settings.m_nDataType = 1;
        settings.m_strMinLength = wxS("1");
        settings.m_strMaxLength = wxS("30");
        settings.m_nCompare1 = 1;
        settings.m_strCompareValue1 = wxS("a");
        settings.m_strRegExp = wxS("^[a-z]+$");
        settings.m_strOtherChars = wxS("-");
        settings.m_bDisallowFirstChoice = true;
        settings.m_arrExtensions.Add(wxS("pdf"));
        field->SetValidation(settings);
    }
    // Events with the actions whose settings are texts, on kinds that write
    // their events in each of the ways (an attribute of the object's
    // element, of its link, of a field).
    const bool events = kind == "CBriselObject" || kind == "CWebShape" || kind == "CWebImage" ||
                        kind == "CDrawPolygon" || kind == "CWebEditbox" || kind == "CWebLayer";
    auto addEvent = [object](const char* name, int action, const char* target, const char* value) {
        CEventEx event;
        event.m_strEvent = name;
        event.m_nAction = action;
        event.m_strTarget = target;
        event.m_strValue = value;
        event.m_strAnimateLeft = wxS("10");
        event.m_strAnimateTop = wxS("20");
        event.m_strAnimateWidth = wxS("30");
        event.m_strAnimateHeight = wxS("40");
        event.m_strAnimateOpacity = wxS("50");
        event.m_strAngle = wxS("45");
        object->m_arrEvents.Add(event);
    };
    if (events)
    {
        addEvent("onclick", CEventEx::ActionShow, "Other", "");
        addEvent("onmouseover", CEventEx::ActionSetImage, "Other", "images/a.png");
        addEvent("onmouseout", CEventEx::ActionSetStyle, "Other", "style1");
        addEvent("ondblclick", CEventEx::ActionAnimate, "Other", "");
    }
    object->m_strID = kIdField;
    object->m_strCustomStyle = kCodeField;
    object->m_strBeforeTag = kCodeField;
    object->m_strInsideTag = kCodeField;
    object->m_strAfterTag = kCodeField;
    if (CWebHtml* snippet = wxDynamicCast(object, CWebHtml))
        snippet->m_strHtml = kCodeField;
    if (wxString* inside = object->GetInsideAnchorOrCell())
        *inside = kCodeField;
    if (CWebForm* form = wxDynamicCast(object, CWebForm))
        form->m_strProcessorCode = kCodeField;
    // The date picker's further options are the designer's own script.
    if (CWebjQueryDatePicker* picker = wxDynamicCast(object, CWebjQueryDatePicker))
        picker->m_extraOptions = kCodeField;
    for (wxString* code : MarkupFields(*object))
        *code = kCodeField;
    return object;
}

// Puts a field into a form of its own, which validates it in one of the
// three ways and, on a PHP page, has the form processor.
void PutIntoForm(CBriselObject& field, CBriselDoc& doc, CBriselPageItem* item, int mode, bool php)
{
    CValidatedField* validated = dynamic_cast<CValidatedField*>(&field);
    if (!validated)
        return;
    CFieldValidation settings;
    validated->GetValidation(settings);
    settings.m_nValidationMode = mode;
    validated->SetValidation(settings);
    CWebForm* form = new CWebForm(wxRect(field.m_rect.x - 2, field.m_rect.y - 2, field.m_rect.width + 4,
                                         field.m_rect.height + 4));
    // Before its field, as the form tool puts them.
    std::vector<CBriselObject*>& objects = item->m_Page.m_arrObjects;
    doc.Add(item, form);
    objects.pop_back();
    objects.insert(std::find(objects.begin(), objects.end(), &field), form);
    form->m_strID = field.m_strID.Left(10) + wxS("form");
    form->m_strFormName = wxString();
    form->m_bFormProcessor = php;
    if (php)
        form->m_strAction = CWebForm::ProcessorAction;
    field.m_nContainerID = form->m_nObjectID;
    form->AddObject(field.m_nObjectID);
}

// The code fields back to empty, once the object's strings are set.
void ClearCodeFields(CBriselObject& object)
{
    for (wxString* code : {&object.m_strCustomStyle, &object.m_strBeforeTag, &object.m_strInsideTag,
                           &object.m_strAfterTag})
    {
        if (*code == kCodeField)
            code->clear();
    }
    std::vector<wxString*> codes;
    if (CWebHtml* snippet = wxDynamicCast(&object, CWebHtml))
        codes.push_back(&snippet->m_strHtml);
    if (wxString* inside = object.GetInsideAnchorOrCell())
        codes.push_back(inside);
    if (CWebForm* form = wxDynamicCast(&object, CWebForm))
        codes.push_back(&form->m_strProcessorCode);
    if (CWebjQueryDatePicker* picker = wxDynamicCast(&object, CWebjQueryDatePicker))
        codes.push_back(&picker->m_extraOptions);
    for (wxString* code : MarkupFields(object))
        codes.push_back(code);
    for (wxString* code : codes)
    {
        if (*code == kCodeField)
            code->clear();
    }
}

std::string Utf8(const wxString& text)
{
    return text.utf8_string();
}

int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, count);
    return pclose(pipe);
}

std::string Quoted(const wxString& text)
{
    std::string quoted = "'";
    for (char c : Utf8(text))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

// One site per text and per way of publishing (HTML5 pages; PHP pages and
// the pages of the PHP page guards), so that the long checks of the pages
// spread over the cores.
class HostileText : public ::testing::TestWithParam<std::tuple<size_t, bool>>
{
};

INSTANTIATE_TEST_SUITE_P(Texts, HostileText, ::testing::Combine(::testing::Range<size_t>(0, kHostileCount),
                                                                ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<size_t, bool>>& info) {
                             return "text" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_php" : "_html");
                         });

TEST_P(HostileText, EveryStringOfEveryKindStaysTextInPagesPublishedAsHtmlAndAsPhp)
{
    const size_t hostileVariant = std::get<0>(GetParam());
    const bool asPhp = std::get<1>(GetParam());
    std::string version;
    ASSERT_EQ(RunCommand("php -v", version), 0) << "php-cli is needed: " << version;

    testutil::CTempDir dir;
    const wxString site = dir.File("site");
    ASSERT_TRUE(wxFileName::Mkdir(site, 0755, wxPATH_MKDIR_FULL));
    CBriselDoc doc;
    doc.m_bOffScreen = true;
    doc.m_arrStyles.DoEmpty();
    doc.m_arrHyperLinkStyles.DoEmpty();

    // Each kind's record once, with where its strings are.
    CBriselPageItem* scratch = sitefixture::AddPage(doc, nullptr, "scratch", 100);
    struct SKind
    {
        wxString name;
        std::vector<unsigned char> record;
        std::vector<SStoredString> strings;
    };
    std::vector<SKind> kinds;
    size_t fields = 0;
    for (const wxString& kind : Kinds())
    {
        CBriselObject* object = NewObject(kind, doc, scratch);
        ASSERT_NE(object, nullptr) << Utf8(kind);
        SKind stored{kind, Record(*object, doc), {}};
        for (const SStoredString& field : Strings(stored.record))
        {
            if (field.text != kCodeField)
                stored.strings.push_back(field);
        }
        fields += stored.strings.size();
        kinds.push_back(stored);
        delete object;
    }
    ASSERT_GE(kinds.size(), 30u);
    ASSERT_GE(fields, 100u);

    // Every kind and field per text, as HTML5 and as PHP; each object read
    // from its record with one string replaced, its page then through the
    // project reader. A page holds the objects of a few kinds only: a
    // widget's set-up in the browser lays out its whole page, so that one
    // page of every kind took the browser seconds per kind of widget.
    // The page guards stop a PHP page that lets nobody in: they stand on
    // PHP pages of their own, which must parse and run no text as PHP.
    auto isGuard = [](const wxString& kind) {
        return kind == "CZizUvudizaProtectedPage" || kind == "CZizUvudizaProtectSinglePage" ||
               kind == "CZizUvudizaUserRedirect" || kind == "CZizUvudizaEditProfile";
    };
    std::vector<wxString> htmlPages, phpPages, guardPages;
    size_t unreadable = 0;
    const size_t variant = hostileVariant;
    int pageId = 200;
    for (const int mode : {0, 1, 2})
    {
        if ((mode != 0) != asPhp)
            continue;
        const bool php = mode != 0;
        const bool guards = mode == 2;
        // The kinds of this way of publishing, a few to a page.
        std::vector<std::vector<size_t>> groups;
        for (size_t k = 0; k < kinds.size(); ++k)
        {
            if (php && isGuard(kinds[k].name) != guards)
                continue;
            if (groups.empty() || groups.back().size() == kKindsPerPage)
                groups.emplace_back();
            groups.back().push_back(k);
        }
        for (size_t g = 0; g < groups.size(); ++g)
        {
            const wxString name = wxString::Format("hostile%zu%s-k%zu", variant, guards ? "guards" : php ? "php" : "",
                                                   groups[g].front());
            CBriselPageItem* item = sitefixture::AddPage(doc, nullptr, name, pageId++);
            item->m_Page.m_strExtension = php ? "php" : "html";
            item->m_Page.m_sizePage = wxSize(1200, 8000);
            int cell = 0;
            for (const size_t k : groups[g])
            {
                const SKind& kind = kinds[k];
                for (size_t f = 0; f < kind.strings.size(); ++f)
                {
                    const wxString tag = wxString::Format("k%zuf%zu", k, f);
                    const std::vector<unsigned char> record =
                        WithString(kind.record, kind.strings[f], HostileString(variant, tag));
                    CBriselObject* object = Create(kind.name);
                    bool read = false;
                    {
                        wxMemoryInputStream in(record.data(), record.size());
                        wxSerialize ar(in);
                        ar.SetUserData(&doc);
                        read = object->Serialize(ar) && ar.IsOk();
                    }
                    if (!read)
                    {
                        ++unreadable;
                        delete object;
                        continue;
                    }
                    ClearCodeFields(*object);
                    const bool isId = kind.strings[f].text == kIdField;
                    doc.Add(item, object);
                    object->m_strID = isId ? HostileString(variant, tag) : tag;
                    object->m_rect.x = 10 + (cell % 12) * 95;
                    object->m_rect.y = 10 + (cell / 12) * 60;
                    ++cell;
                    PutIntoForm(*object, doc, item, int(f % 3), php);
                }
                // And one object of the kind whose ID reaches the generator
                // raw.
                CBriselObject* raw = NewObject(kind.name, doc, item);
                doc.Add(item, raw);
                ClearCodeFields(*raw);
                raw->m_strID = wxString::Format("k%zuraw", k);
                raw->m_rect.x = 10 + (cell % 12) * 95;
                raw->m_rect.y = 10 + (cell / 12) * 60;
                ++cell;
                // Not in the info bubble's way: the site script finds a
                // field's bubble by a selector made of its ID, which only an
                // ID the reader has cleaned keeps whole.
                PutIntoForm(*raw, doc, item, variant % 2 ? 2 : 0, php);
            }
            // What a text, a marquee and a table's cell say, on the last page.
            if (g + 1 == groups.size())
            {
                const wxRect box(10 + (cell % 12) * 95, 10 + (cell / 12) * 60, 90, 50);
                CWebText* text = new CWebText(box);
                doc.Add(item, text);
                text->SetInitialText(HostileString(variant, wxS("text")), &doc, item);
                CWebMarquee* marquee = new CWebMarquee(wxRect(box.x, box.y + 60, 90, 50));
                doc.Add(item, marquee);
                marquee->SetInitialText(HostileString(variant, wxS("marquee")), &doc, item);
                CWebTable* table = new CWebTable(wxRect(box.x, box.y + 120, 180, 50));
                doc.Add(item, table);
                table->m_nColumns = 2;
                table->m_nRows = 1;
                table->AllocateTable();
                table->MarkVisible();
                table->GetCell(0, 0)->SetInitialText(HostileString(variant, wxS("cell")), &doc, item);
            }
            // Through the project reader, as a project file holding them.
            wxMemoryOutputStream stored;
            item->m_Page.m_pUndoDoc = &doc;
            item->m_Page.Store(&stored);
            item->m_Page.Load(&stored);
            for (CBriselObject* object : item->m_Page.m_arrObjects)
            {
                if (object->m_strID.EndsWith("raw"))
                    object->m_strID = RawHostileId(object->m_strID);
            }
            (guards ? guardPages : php ? phpPages : htmlPages).push_back(name + (php ? ".php" : ".html"));
        }
    }
    EXPECT_LT(unreadable, fields) << "hardly any object could be read with a hostile string";
    for (CBriselPageItem* item : doc.m_arrPageItems)
    {
        if (item->m_strName != "scratch")
            doc.GeneratePage(nullptr, item, false, 0, site, false);
    }

    // PHP: every file parses, and running the pages prints no marker; their
    // output is checked with the HTML pages.
    wxArrayString phpFiles;
    wxDir::GetAllFiles(site, &phpFiles, "*.php");
    ASSERT_GE(phpFiles.GetCount(), phpPages.size());
    for (const wxString& file : phpFiles)
    {
        std::string output;
        EXPECT_EQ(RunCommand("php -l " + Quoted(file), output), 0) << output;
    }
    std::vector<wxString> checked = htmlPages;
    for (const wxString& page : phpPages)
    {
        std::string output;
        RunCommand("cd " + Quoted(site) + " && php -d display_errors=stderr -f " + Quoted(page) + " 2>/dev/null", output);
        EXPECT_EQ(output.find("INJECTED"), std::string::npos) << Utf8(page) << " ran PHP that a text brought in";
        EXPECT_NE(output.find("</html>"), std::string::npos) << Utf8(page) << " stopped:\n" << output.substr(0, 2000);
        const wxString outputPage = page.BeforeLast('.') + "-output.html";
        gentest::WriteText(gentest::Below(site, outputPage), wxString::FromUTF8(output));
        checked.push_back(outputPage);
    }
    for (const wxString& page : guardPages)
    {
        std::string output;
        RunCommand("cd " + Quoted(site) + " && php -d display_errors=stderr -f " + Quoted(page) + " 2>/dev/null", output);
        EXPECT_EQ(output.find("INJECTED"), std::string::npos) << Utf8(page) << " ran PHP that a text brought in";
    }
    for (const wxString& page : htmlPages)
    {
        const wxString text = gentest::ReadText(gentest::Below(site, page));
        EXPECT_FALSE(text.Contains("<?")) << Utf8(page) << " holds a PHP tag";
    }

    // The markup checker accepts every page, but for what some kinds write
    // as they are meant to today.
    // An image without a picture has an empty address; the form's encoding
    // and character set are values the checker knows a short list of.
    const char* const known[] = {
        "The \u201cmarquee\u201d element is obsolete",
        "must have non-empty attribute \u201cvalue\u201d",
        "Bad value \u201c\u201d for attribute \u201csrc\u201d on element \u201cimg\u201d: Must be non-empty.",
        "for attribute \u201cenctype\u201d on element \u201cform\u201d.",
        "The only allowed value for the \u201caccept-charset\u201d attribute",
    };
    const sitecheck::CValidation validation = sitecheck::ValidateHtml(site, checked);
    ASSERT_TRUE(validation.m_bRan) << Utf8(validation.m_strError);
    std::map<wxString, size_t> messages;
    for (const sitecheck::CHtmlMessage& message : validation.m_arrMessages)
    {
        bool expected = false;
        for (const char* text : known)
            expected = expected || message.m_strText.Contains(wxString::FromUTF8(text));
        if (!expected && messages[message.m_strText]++ < 1)
            ADD_FAILURE() << Utf8(message.m_strFile) << ":" << message.m_nLine << ":" << message.m_nColumn << " "
                          << Utf8(message.m_strText);
    }

    // In the browser: no dialog, no script error, no element a text brought in.
    std::vector<sitecheck::CPageRequest> requests;
    for (const wxString& page : checked)
        requests.push_back({page, {"inj"}});
    const sitecheck::CBrowserCheck browser = sitecheck::CheckInBrowser(site, requests);
    ASSERT_TRUE(browser.m_bRan) << Utf8(browser.m_strError);
    for (const sitecheck::CPageReport& report : browser.m_arrPages)
    {
        SCOPED_TRACE(Utf8(report.m_strPage));
        EXPECT_FALSE(report.HasBox("inj")) << "a text brought in an element";
        std::set<wxString> shown;
        for (const wxString& error : report.m_arrConsoleErrors)
        {
            // Pictures and files named by a replaced string are missing.
            if (error.StartsWith("Failed to load resource"))
                continue;
            if (shown.insert(error.Left(120)).second)
                ADD_FAILURE() << Utf8(error);
        }
    }
}
