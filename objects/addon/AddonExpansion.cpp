// The expansion of an extension's templates: property variables replaced
// by their values' forms, the object placeholders, the "$CALC$(...)"
// expressions, and the small XSL-like language of the collection templates.
//
// Collection values may hold variables, and templates may call themselves;
// both come from packages, so the nesting is bounded and so is the length
// of every expanded text.
#include "objects/addon/WebAddon.h"

#include "app/BriselApp.h"
#include "core/ColorHelpers.h"
#include "core/Expression.h"
#include "core/HtmlTextHelpers.h"
#include "core/LinkHelpers.h"
#include "core/StringHelpers.h"
#include "core/XmlDocument.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

namespace
{
// The deepest a collection template may call or apply itself.
constexpr int kMaximumTemplateDepth = 32;

// Elements HTML writes without an end tag.
bool IsVoidElement(const wxString& name)
{
    // Lower case, as the comparison is exact; ProcessTemplate lowers an element's name before it
    // asks.
    static const char* const kVoid[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char* v : kVoid)
        if (name == v)
            return true;
    return false;
}

// Replaces every occurrence of what in text, left to right, never looking
// at inserted text again; stops growing text beyond the cap.
void ReplaceAll(wxString& text, const wxString& what, const wxString& with, size_t& budget)
{
    if (what.empty() || text.find(what) == wxString::npos)
        return;
    // The result is built aside and swapped in at the end, so a replacement that would pass a
    // limit leaves text as it was, not half replaced.
    wxString out;
    size_t start = 0;
    for (;;)
    {
        const size_t at = text.find(what, start);
        if (at == wxString::npos)
            break;
        out.append(text, start, at - start);
        if (out.length() + with.length() > CWebAddon::MaximumExpandedLength || with.length() > budget)
            return;
        budget -= with.length();
        out += with;
        start = at + what.length();
    }
    out.append(text, start, wxString::npos);
    text.swap(out);
}

// Takes both kinds of slash, as paths may come from Windows: "images\a.png" gives "a.png". A path
// without a slash comes back whole, one that ends in a slash gives an empty name.
wxString LastNameOf(const wxString& path)
{
    wxString slashed = path;
    slashed.Replace("\\", "/");
    const int slash = slashed.Find('/', true);
    return slash == wxNOT_FOUND ? slashed : slashed.Mid(static_cast<size_t>(slash) + 1);
}

// The options of a choice, split at "|" with "\|" kept in the option.
wxArrayString SplitOptions(const wxString& options)
{
    return wxSplit(options, '|', '\\');
}

// The state of one run of a collection template.
struct STemplateRun
{
    CWebAddon* addon;
    CXmlDocument& templateDoc;
    CXmlDocument& data;
    // The references point at RunTemplate's own objects, so a run must not outlive that call.
    wxString& out;
    int depth = 0;
    // Set by Write when a limit is reached; the loops look at it and stop, which ends the whole
    // run.
    bool overflow = false;
};

void ProcessTemplate(STemplateRun& run, CXmlElement* templateElement, CXmlElement* context);

// Looks at the root's direct children only and gives the first that fits. The element's name may
// be in any case, but the attribute's value must match exactly.
CXmlElement* FindTopTemplate(STemplateRun& run, const wxString& attribute, const wxString& value)
{
    for (CXmlElement* top : run.templateDoc.m_Root.m_Children)
    {
        if (!top)
            continue;
        if (top->m_Name.Lower().Find("xsl:template") != wxNOT_FOUND && top->GetAttribute(attribute) == value)
            return top;
    }
    return nullptr;
}

// The loop: the body once per "IMAGE" or "ITEM" child of the context (of
// the data's root without one). Each loop keeps its own count: the
// counter is what it was before the loop once the loop ends.
void ProcessDataSet(STemplateRun& run, CXmlElement* body, CXmlElement* context)
{
    const int saved = run.addon->m_nPosition;
    run.addon->m_nPosition = 0;
    CXmlElement* parent = context ? context : &run.data.m_Root;
    // A copy: the body must not change the list it walks.
    const std::vector<CXmlElement*> children = parent->m_Children;
    for (CXmlElement* child : children)
    {
        if (run.overflow)
            break;
        if (child && (child->m_Name.IsSameAs("IMAGE", false) || child->m_Name.IsSameAs("ITEM", false)))
        {
            const int position = run.addon->m_nPosition;
            ProcessTemplate(run, body, child);
            run.addon->m_nPosition = position;
        }
        // Counts children of other names too, so the number is the child's place in the list from
        // 0: for the children TITLE, ITEM, ITEM the body runs with 1 and 2.
        ++run.addon->m_nPosition;
    }
    run.addon->m_nPosition = saved;
}

// Writes a text whole or not at all. It must fit both the length of this output and the budget
// that the whole expansion shares, since many short outputs could add up to a huge one.
void Write(STemplateRun& run, const wxString& text)
{
    size_t& budget = run.addon->InsertBudget();
    if (run.out.length() + text.length() > CWebAddon::MaximumExpandedLength || text.length() > budget)
    {
        run.overflow = true;
        return;
    }
    budget -= text.length();
    run.out += text;
}

// Walks the children of a template element and writes what they produce; templateElement itself is
// not written. context is the data element that fields are read from, null until a loop supplies
// one. Loops, calls and conditions all come back here with another body or another context.
void ProcessTemplate(STemplateRun& run, CXmlElement* templateElement, CXmlElement* context)
{
    if (!templateElement || run.overflow)
        return;
    // Tested before the count goes up, so this return needs no matching decrement. Nested markup
    // counts as well as calls do: whatever lies below the 32nd level is left out, and the run goes
    // on with the next element.
    if (run.depth >= kMaximumTemplateDepth)
        return;
    ++run.depth;
    const std::vector<CXmlElement*> children = templateElement->m_Children;
    for (CXmlElement* element : children)
    {
        if (!element || run.overflow)
            continue;
        // Changes the parsed template itself, which is harmless to later passes over the same
        // element: the name is already lower case then.
        element->m_Name.MakeLower();
        const wxString& name = element->m_Name;
        if (name.Find("xsl:") == wxNOT_FOUND)
        {
            // Literal markup.
            wxString tag = "<" + name;
            wxString attributes;
            for (size_t i = 0; i < element->m_AttributeNames.GetCount(); ++i)
            {
                wxString value = i < element->m_AttributeValues.GetCount() ? element->m_AttributeValues[i] : wxString();
                if (context)
                {
                    // The first pair of braces names a field of the context. In "img/{FILENAME}"
                    // the braces are at 4 and 13, so the field is the 8 characters from 5, and its
                    // value follows "img/". This is done before ToSafeAttribute, so that the data
                    // is escaped along with the rest.
                    const int open = value.Find('{');
                    const int close = value.Find('}');
                    if (open != wxNOT_FOUND && close != wxNOT_FOUND && close > open)
                    {
                        const wxString field = value.Mid(static_cast<size_t>(open) + 1,
                                                         static_cast<size_t>(close - open - 1));
                        value = value.Left(static_cast<size_t>(open)) +
                                run.data.GetChildElementData(context, field) +
                                value.Mid(static_cast<size_t>(close) + 1);
                    }
                }
                attributes << element->m_AttributeNames[i] << "=\"" << ToSafeAttribute(value) << "\" ";
            }
            if (!attributes.empty())
                tag << " " << attributes;
            tag << ">";
            Write(run, tag);
            // An element's own text goes out ahead of its child elements.
            const wxString text = element->GetData();
            if (!text.empty())
                Write(run, text);
            ProcessTemplate(run, element, context);
            if (!IsVoidElement(name))
                Write(run, "</" + name + ">\r\n");
            else
                Write(run, "\r\n");
        }
        else if (name == "xsl:for-each")
            ProcessDataSet(run, element, context);
        else if (name == "xsl:value-of")
        {
            const wxString select = element->GetAttribute("select");
            // Needs no context, unlike a field. The counter already starts at 0, so it is written
            // as it is.
            if (select == "position()-1")
                Write(run, wxString::Format("%d", run.addon->m_nPosition));
            else if (context)
                Write(run, run.data.GetChildElementData(context, select));
        }
        else if (name == "xsl:text")
            Write(run, element->GetData());
        else if (name == "xsl:template")
        {
            // Only the template for "/" runs where it stands. The others wait for a call-template
            // or apply-templates to find them.
            if (element->GetAttribute("match") == "/")
                ProcessTemplate(run, element, context);
        }
        else if (name == "xsl:call-template")
        {
            // The called template keeps the caller's context. One that calls itself is ended by
            // the depth limit, if not by its own conditions.
            if (CXmlElement* called = FindTopTemplate(run, "name", element->GetAttribute("name")))
                ProcessTemplate(run, called, context);
        }
        else if (name == "xsl:apply-templates")
        {
            wxString select = element->GetAttribute("select");
            // With the path shortened, one template that matches "ITEM" serves a menu's top items
            // and, applied from inside itself, the items nested in them. That recursion ends at an
            // item without children of its own.
            select.Replace("MENU/ITEM", "ITEM");
            if (CXmlElement* applied = FindTopTemplate(run, "match", select))
            {
                // An application costs two levels, this one and the one ProcessTemplate adds for
                // the body, so templates that apply themselves reach the limit sooner than ones
                // that call themselves.
                ++run.depth;
                if (run.depth < kMaximumTemplateDepth)
                    ProcessDataSet(run, applied, context);
                --run.depth;
            }
        }
        else if (name == "xsl:if")
        {
            // The condition is that the context has a child of that name; what the child holds
            // does not matter.
            if (context && CWebAddon::Child(context, element->GetAttribute("test")))
                ProcessTemplate(run, element, context);
        }
        else
            ProcessTemplate(run, element, context);
    }
    --run.depth;
}

// The template text of a collection property ("gallerytemplate").
wxString TemplateText(CXmlElement* property)
{
    const wxString text = property ? property->GetAttribute("gallerytemplate") : wxString();
    std::vector<unsigned char> bytes;
    // The template may be stored in Base64 or as plain text: what does not decode is taken as it
    // stands. Without a property the text is empty.
    if (CWebAddon::DecodeBase64(text, bytes))
        return CWebAddon::BytesToText(bytes);
    return text;
}

// The published form of a local file in a collection: "./" and the publish
// sub-folder of its type before its name. Web addresses stay.
wxString PublishedImageName(const wxString& file)
{
    if (IsURL(file))
        return file;
    const wxString name = LastNameOf(file);
    const wxString folder = CBriselApp::GetPublishSubFolder(name);
    return folder.empty() ? name : "./" + folder + "/" + name;
}

// Resolves the links of a menu's items in place, those of nested items included, so that the
// template later reads finished addresses. Children that are not items are passed over with all
// they contain.
void UpdateMenuURLs(CWebAddon* addon, CXmlDocument& data, CXmlElement* parent, int depth)
{
    // The menu's data may nest as deeply as its author likes; the limit bounds the recursion on
    // the stack. Links further down stay as they were.
    if (depth > 64)
        return;
    for (CXmlElement* item : parent->m_Children)
    {
        if (!item || !item->m_Name.IsSameAs("ITEM", false))
            continue;
        wxString url = data.GetChildElementData(item, "URL");
        if (!url.empty())
            data.SetChildElementData(item, "URL", addon->GetURLFromSmartLink(url));
        UpdateMenuURLs(addon, data, item, depth + 1);
    }
}
} // namespace

// ---- Variables -------------------------------------------------------------

void CWebAddon::UpdateHtml(bool publish)
{
    CXmlElement* root = &m_Definition.m_Root;
    CXmlElement* body = Child(root, "HTML_BODY");
    if (!body)
        return;
    wxString section = "HTML_BODY";
    // A definition may have a separate markup for the canvas. It is used when not publishing, and
    // only if it has content; otherwise the canvas shows the published body.
    if (!publish)
    {
        CXmlElement* render = Child(root, "HTML_RENDER");
        if (render && !render->GetData().empty())
            section = "HTML_RENDER";
    }
    wxString text = GetSectionText(section);
    // Only the outermost expansion refills the limits. Expansions nested in it draw on what is
    // left, so collections that contain one another cannot renew their allowance.
    if (m_nDepth == 0)
    {
        m_nCollectionRuns = MaximumCollectionRuns;
        m_nInsertBudget = MaximumInsertedLength;
    }
    // The properties are applied in list order to the same text, so a variable brought in by one
    // property's value is still replaced if its own property comes later in the list.
    ++m_nDepth;
    for (const SProperty& property : m_Properties)
        ReplaceProperty(property, text, true, publish);
    --m_nDepth;
    m_strHtml = text;
}

void CWebAddon::ReplaceVariables(wxString& text)
{
    // At the deepest level the text keeps its variables unreplaced, which is what ends a value
    // that refers to itself.
    if (m_nDepth >= MaximumExpansionDepth || text.empty())
        return;
    if (m_nDepth == 0)
    {
        m_nCollectionRuns = MaximumCollectionRuns;
        m_nInsertBudget = MaximumInsertedLength;
    }
    ++m_nDepth;
    // The property list is the definition's own, walked by index, so a
    // walk inside another walk (collection values, file names) is safe.
    for (const SProperty& property : m_Properties)
        ReplaceProperty(property, text, false, true);
    --m_nDepth;
}

// Turns a property's value into the form its type needs in the text, then puts it in place of the
// variable. body marks the object's own markup, as opposed to collection values, templates and the
// like; with publish it decides whether a file becomes its published name and whether a font size
// becomes pixels.
void CWebAddon::ReplaceProperty(const SProperty& property, wxString& text, bool body, bool publish)
{
    // Leaves before the value is worked out, which matters for collections: their templates run
    // only if the text uses them.
    if (property.variable.empty() || text.find(property.variable) == wxString::npos)
        return;
    CXmlElement* element = property.element;
    wxString value = GetValue(property);
    switch (property.type)
    {
    case TypeColour:
    {
        // The form the surrounding script expects: "#FF8000" becomes "0xFF8000" for 1 and "FF8000"
        // for 2, and stays as it is for other numbers or none.
        wxString form = element->GetAttribute("colortype");
        form.Trim(true);
        if (!form.empty())
        {
            const int kind = IntegerValue(form);
            if (kind == 1)
                value.Replace("#", "0x");
            else if (kind == 2)
                value.Replace("#", "");
        }
        break;
    }
    case TypeFile:
        // On the canvas the file is still where the user picked it, so its path stays.
        if (body && !publish)
            break;
        if (IsURL(value))
            break;
        {
            // The path on the user's disk gives way to the place on the site: "a.pdf" with the
            // folder "docs" becomes "./docs/a.pdf". A folder that PlainSubFolder refuses is
            // dropped, and the bare name remains.
            const wxString name = LastNameOf(value);
            wxString folder;
            if (element->GetAttribute("publishtoimages") == "1")
                folder = CBriselApp::GetPublishSubFolder(name);
            else if (!PlainSubFolder(element->GetAttribute("publishtofolder"), folder))
                folder.clear();
            value = folder.empty() ? name : "./" + folder + "/" + name;
        }
        break;
    case TypeFontSize:
        if (body)
            value = PointToPixel(IntegerValue(value));
        break;
    case TypeChoice:
        for (const wxString& option : SplitOptions(CXmlElement::UnescapeXML(element->GetAttribute("options"))))
        {
            const int tilde = option.Find('~');
            if (tilde == wxNOT_FOUND)
                continue;
            // An option may carry a label and the value to insert. With "Small~sm~x" and the
            // stored value "Small", rest is "sm~x" and "sm" is inserted. A value that no such
            // option names is inserted unchanged.
            if (option.Left(static_cast<size_t>(tilde)) == value)
            {
                wxString rest = option.Mid(static_cast<size_t>(tilde) + 1);
                const int second = rest.Find('~');
                value = second == wxNOT_FOUND ? rest : rest.Left(static_cast<size_t>(second));
                break;
            }
        }
        break;
    case TypeLink:
        if (!value.empty())
            value = GetURLFromSmartLink(value);
        break;
    case TypeImageList:
    case TypeDataSet:
    case TypeMenu:
    {
        // A collection's value or template may hold the variable of another collection, or its
        // own. Past either limit the variable is replaced by nothing, so the nesting ends and no
        // raw variable is left from this step.
        if (m_nDepth >= MaximumExpansionDepth || m_nCollectionRuns <= 0)
        {
            value.clear();
            break;
        }
        --m_nCollectionRuns;
        wxString data = value;
        // Works on a copy and before the data is parsed, so that links and file names built from
        // variables are complete when the code below resolves them.
        ReplaceVariables(data);
        if (property.type == TypeImageList)
            value = GetGalleryCode(element, data);
        else if (property.type == TypeDataSet)
            value = GetDataSetCode(element, data);
        else
            value = GetMenuCode(element, data);
        break;
    }
    default:
        break;
    }
    ReplaceAll(text, property.variable, value, m_nInsertBudget);
}

void CWebAddon::AssignProperties(wxString& text)
{
    if (wxString(text).Trim(true).Trim(false).empty())
    {
        text.clear();
        return;
    }
    text.Replace("$LEFT$", wxString::Format("%d", m_rect.x));
    text.Replace("$TOP$", wxString::Format("%d", m_rect.y));
    // The size inside the margins: a width of 200 with margins of 10 and 15 gives 175. These
    // placeholders come before the expressions, which may be written in terms of them.
    text.Replace("$WIDTH$", wxString::Format("%d", m_rect.width - m_nMarginLeft - m_nMarginRight));
    text.Replace("$HEIGHT$", wxString::Format("%d", m_rect.height - m_nMarginTop - m_nMarginBottom));
    text.Replace("$ID$", m_strID);
    const wxString marker = "$CALC$(";
    wxArrayString expressions;
    size_t from = 0;
    while (expressions.GetCount() < 1000)
    {
        const size_t p = text.find(marker, from);
        if (p == wxString::npos)
            break;
        // An expression ends at the last closing parenthesis before the next semicolon, so that it
        // may contain parentheses itself: from "$CALC$((10+2)*3);" the part taken is "(10+2)*3".
        const size_t semicolon = text.find(';', p);
        wxString candidate = text.substr(p + marker.length(), semicolon == wxString::npos
                                                                  ? wxString::npos
                                                                  : semicolon - p - marker.length());
        const int close = candidate.Find(')', true);
        if (close != wxNOT_FOUND)
            candidate = candidate.Left(static_cast<size_t>(close));
        // Gathered first and replaced afterwards, because a replacement would shift the positions
        // this search relies on. The loop's limit of 1000 bounds the work on a long text.
        expressions.Add(candidate);
        from = p + marker.length();
    }
    CExpression evaluator;
    // Replaces every place with the same expression at once; when a repeated one comes up again,
    // nothing is left to find.
    for (const wxString& expression : expressions)
        text.Replace(marker + expression + ")", ToString(evaluator.Validate(expression)));
}

// ---- Collections -------------------------------------------------------------

wxString CWebAddon::RunTemplate(const wxString& templateText, CXmlDocument& data)
{
    wxString text = templateText;
    // Done on the text before parsing, so a variable may stand for markup or for a part of the
    // template's own instructions.
    ReplaceVariables(text);
    CXmlDocument templateDoc;
    // Must be set before Parse, which is when the white space would be lost.
    templateDoc.m_KeepWhiteSpace = true;
    templateDoc.Parse(text);
    wxString out;
    STemplateRun run{this, templateDoc, data, out};
    // Starts at the template's root without a context: fields yield nothing until a loop or an
    // applied template supplies an item.
    ProcessTemplate(run, &templateDoc.m_Root, nullptr);
    return out;
}

// Prepares each picture's data, then runs the property's template over it. The value arrives with
// its variables already replaced by ReplaceProperty.
wxString CWebAddon::GetGalleryCode(CXmlElement* property, const wxString& value)
{
    CXmlDocument data;
    data.Parse(value);
    data.m_Root.m_Name = "GALLERY";
    for (CXmlElement* image : data.m_Root.m_Children)
    {
        if (!image || !image->m_Name.IsSameAs("IMAGE", false))
            continue;
        wxString url = data.GetChildElementData(image, "URL");
        if (!url.empty())
            data.SetChildElementData(image, "URL", GetURLFromSmartLink(url));
        // The size has to be read while FILENAME is still the path on disk; after the published
        // name is stored, the file could no longer be found by it.
        const wxString file = data.GetChildElementData(image, "FILENAME");
        if (!file.empty() && !IsURL(file) && wxFileName::FileExists(file))
        {
            // Keeps a picture that cannot be read from raising a message box. Its WIDTH and HEIGHT
            // then stay as the data had them.
            wxLogNull quiet;
            wxImage picture;
            if (picture.LoadFile(file) && picture.IsOk())
            {
                data.SetChildElementData(image, "WIDTH", wxString::Format("%d", picture.GetWidth()));
                data.SetChildElementData(image, "HEIGHT", wxString::Format("%d", picture.GetHeight()));
            }
        }
        data.SetChildElementData(image, "FILENAME", PublishedImageName(file));
    }
    return RunTemplate(TemplateText(property), data);
}

wxString CWebAddon::GetDataSetCode(CXmlElement* property, const wxString& value)
{
    // imageFields and imageTargets run in parallel: each file field adds one entry to both, even
    // one without a name, so that an index means the same field in the two lists.
    wxArrayString linkFields, imageFields, imageTargets;
    if (property)
        for (CXmlElement* field : property->m_Children)
        {
            if (!field)
                continue;
            const int type = IntegerValue(field->GetAttribute("type"));
            if (type == TypeLink)
                linkFields.Add(field->GetAttribute("elementname"));
            else if (type == TypeFile)
            {
                imageFields.Add(field->GetAttribute("elementname"));
                wxString folder;
                // A marker, not a folder: the folder depends on each file's type, so it is looked
                // up for every item below.
                if (field->GetAttribute("publishtoimages") == "1")
                    folder = "$SUB$";
                else if (!PlainSubFolder(field->GetAttribute("publishtofolder"), folder))
                    folder.clear();
                imageTargets.Add(folder);
            }
        }
    CXmlDocument data;
    data.Parse(value);
    data.m_Root.m_Name = "DATASET";
    for (CXmlElement* item : data.m_Root.m_Children)
    {
        if (!item || !item->m_Name.IsSameAs("ITEM", false))
            continue;
        for (size_t i = 0; i < imageFields.GetCount(); ++i)
        {
            // Skipped here and not when the lists are made, which keeps their indexes in step.
            if (imageFields[i].empty())
                continue;
            const wxString file = data.GetChildElementData(item, imageFields[i]);
            wxString published;
            if (IsURL(file))
                published = file;
            else
            {
                // Only the name is kept from the user's path: with the target "docs",
                // "files\a.pdf" is published as "docs/a.pdf", and without a target as "a.pdf".
                const wxString name = LastNameOf(file);
                published = name;
                if (imageTargets[i] == "$SUB$")
                {
                    const wxString folder = CBriselApp::GetPublishSubFolder(name);
                    if (!folder.empty())
                        published = folder + "/" + name;
                }
                else if (!imageTargets[i].empty())
                    published = imageTargets[i] + "/" + name;
            }
            data.SetChildElementData(item, imageFields[i], published);
        }
        for (const wxString& field : linkFields)
        {
            if (field.empty())
                continue;
            wxString link = data.GetChildElementData(item, field);
            data.SetChildElementData(item, field, GetURLFromSmartLink(link));
        }
    }
    return RunTemplate(TemplateText(property), data);
}

wxString CWebAddon::GetMenuCode(CXmlElement* property, const wxString& value)
{
    CXmlDocument data;
    data.Parse(value);
    data.m_Root.m_Name = "MENU";
    // Before the template runs, since the template copies the addresses straight into its output.
    UpdateMenuURLs(this, data, &data.m_Root, 0);
    return RunTemplate(TemplateText(property), data);
}
