/*
 * Reads a library of form templates from an XML file into memory and offers lookups on the result.
 * Load checks the file and hands its text to Parse, which calls ReadTemplate for each template
 * element; that in turn decodes the Base64 parts and gathers the controls. Damaged parts of a
 * template are left out while the rest is kept, so loading fails only when the file cannot be used
 * or yields no template. Loading and parsing both replace the stored templates, which ends the
 * life of pointers handed out by Find. The image probe and the country list work without any
 * loaded library.
 */
#include "objects/form/FormTemplateLibrary.h"

#include "core/XmlDocument.h"
#include "core/XmlElement.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// The order here is the order of the items in a country list, and each text serves as both name
// and value of its item, so editing one changes both. The names are plain ASCII, which keeps their
// conversion to wxString independent of the locale.
const char* const CountryNames[] = {
    "Afghanistan", "Aland Islands", "Albania", "Algeria", "American Samoa", "Andorra", "Angola", "Anguilla",
    "Antarctica", "Antigua and Barbuda", "Argentina", "Armenia", "Aruba", "Australia", "Austria", "Azerbaijan",
    "Bahamas", "Bahrain", "Bangladesh", "Barbados", "Belarus", "Belgium", "Belize", "Benin", "Bermuda", "Bhutan",
    "Bolivia", "Bosnia and Herzegovina", "Botswana", "Bouvet Island", "Brazil", "British Indian Ocean Territory",
    "Brunei Darussalam", "Bulgaria", "Burkina Faso", "Burundi", "Cambodia", "Cameroon", "Canada", "Cape Verde",
    "Cayman Islands", "Central African Republic", "Chad", "Chile", "China", "Christmas Island",
    "Cocos (Keeling) Islands", "Colombia", "Comoros", "Congo", "Cook Islands", "Costa Rica", "Cote D'Ivoire",
    "Croatia", "Cuba", "Cyprus", "Czech Republic", "Denmark", "Djibouti", "Dominica", "Dominican Republic",
    "Ecuador", "Egypt", "El Salvador", "Equatorial Guinea", "Eritrea", "Estonia", "Ethiopia", "Falkland Islands",
    "Faroe Islands", "Fiji", "Finland", "France", "French Guiana", "French Polynesia", "French Southern Territories",
    "Gabon", "Gambia", "Georgia", "Germany", "Ghana", "Gibraltar", "Greece", "Greenland", "Grenada", "Guadeloupe",
    "Guam", "Guatemala", "Guinea", "Guinea-Bissau", "Guyana", "Haiti", "Heard Island and Mcdonald Islands",
    "Vatican City", "Honduras", "Hong Kong", "Hungary", "Iceland", "India", "Indonesia", "Iran", "Iraq", "Ireland",
    "Israel", "Italy", "Jamaica", "Japan", "Jordan", "Kazakhstan", "Kenya", "Kiribati", "South Korea", "North Korea",
    "Kuwait", "Kyrgyzstan", "Laos", "Latvia", "Lebanon", "Lesotho", "Liberia", "Libya", "Liechtenstein", "Lithuania",
    "Luxembourg", "Macao", "Macedonia", "Madagascar", "Malawi", "Malaysia", "Maldives", "Mali", "Malta",
    "Marshall Islands", "Martinique", "Mauritania", "Mauritius", "Mayotte", "Mexico", "Micronesia", "Moldova",
    "Monaco", "Mongolia", "Montserrat", "Morocco", "Mozambique", "Myanmar", "Namibia", "Nauru", "Nepal",
    "Netherlands", "Netherlands Antilles", "New Caledonia", "New Zealand", "Nicaragua", "Niger", "Nigeria", "Niue",
    "Norfolk Island", "Northern Mariana Islands", "Norway", "Oman", "Pakistan", "Palau", "Palestinian Territory",
    "Panama", "Papua New Guinea", "Paraguay", "Peru", "Philippines", "Pitcairn", "Poland", "Portugal", "Puerto Rico",
    "Qatar", "Reunion", "Romania", "Russian Federation", "Rwanda", "Saint Helena", "Saint Kitts And Nevis",
    "Saint Lucia", "Saint Pierre and Miquelon", "Saint Vincent and The Grenadines", "Samoa", "San Marino",
    "Sao Tome and Principe", "Saudi Arabia", "Senegal", "Serbia and Montenegro", "Seychelles", "Sierra Leone",
    "Singapore", "Slovakia", "Slovenia", "Solomon Islands", "Somalia", "South Africa", "Spain", "Sri Lanka", "Sudan",
    "Suriname", "Svalbard and Jan Mayen", "Swaziland", "Sweden", "Switzerland", "Syrian Arab Republic", "Taiwan",
    "Tajikistan", "Tanzania", "Thailand", "Timor-Leste", "Togo", "Tokelau", "Tonga", "Trinidad and Tobago",
    "Tunisia", "Turkey", "Turkmenistan", "Turks and Caicos Islands", "Tuvalu", "Uganda", "Ukraine",
    "United Arab Emirates", "United Kingdom", "United States", "Uruguay", "Uzbekistan", "Vanuatu", "Venezuela",
    "Vietnam", "Virgin Islands", "Wallis and Futuna", "Western Sahara", "Yemen", "Zambia", "Zimbabwe",
};

// Element names match in any letter case, unlike the attribute values compared in ReadTemplate,
// where "post" is not "POST".
bool Named(const CXmlElement* element, const char* name)
{
    return element->m_Name.IsSameAs(name, false);
}

// The element's text as the Base64 decoder wants it: line breaks and tabs
// (the wrapping of a long run) removed, references resolved, trimmed, each
// character outside ASCII made "_" (which the decoder refuses).
wxString Base64Text(const CXmlElement* element)
{
    wxString text = element->GetData();
    // The wrapping has to go before decoding, because DecodeBase64 wants a length divisible by
    // four and refuses characters outside its alphabet. Spaces inside the text are not removed and
    // make it fail there.
    text.Replace("\r", wxEmptyString);
    text.Replace("\n", wxEmptyString);
    text.Replace("\t", wxEmptyString);
    text.Trim(true).Trim(false);
    for (wxString::iterator it = text.begin(); it != text.end(); ++it)
        if (static_cast<wxUniChar>(*it).GetValue() > 127)
            *it = '_';
    return text;
}

// The three readers do not check bounds: the caller makes sure that at + 1, or at + 3 for Big32,
// lies within b. The bytes 0x01 0x2C give 300 here, and Little16 gives 300 for 0x2C 0x01.
unsigned Big16(const std::vector<unsigned char>& b, size_t at)
{
    return (unsigned(b[at]) << 8) | b[at + 1];
}

unsigned Big32(const std::vector<unsigned char>& b, size_t at)
{
    return (Big16(b, at) << 16) | Big16(b, at + 2);
}

unsigned Little16(const std::vector<unsigned char>& b, size_t at)
{
    return unsigned(b[at]) | (unsigned(b[at + 1]) << 8);
}
} // namespace

// A missing file returns false with an empty m_error, so callers can tell it from a file that
// exists but cannot be used, which leaves a message. The old templates are cleared first and do
// not survive a failed load.
bool CFormTemplateLibrary::Load(const wxString& path)
{
    m_templates.clear();
    m_error.clear();
    if (!wxFileName::FileExists(path))
        return false;
    wxFFile file(path, "rb");
    // A file that did not open and one whose length is unknown both end up as a negative number,
    // and must be caught before the cast to unsigned below.
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    if (length < 0)
    {
        m_error = _("The form template library could not be read.");
        return false;
    }
    // The size is checked before the document is read, so an oversized file never gets into
    // memory.
    if (static_cast<unsigned long long>(length) > MaxFileBytes)
    {
        m_error = _("The form template library is too large to be read.");
        return false;
    }
    // Opened only to measure it; CXmlDocument opens the path itself.
    file.Close();
    CXmlDocument document;
    document.Load(path);
    wxString text = document.GetRawXML();
    if (!Parse(text))
    {
        m_error = _("The form template library holds no template; it may be damaged.");
        return false;
    }
    return true;
}

// Can be used without a file, and leaves m_error alone. Only direct children of the root are taken
// as templates, whatever the root is called. One template is enough for success, even if it has no
// controls.
bool CFormTemplateLibrary::Parse(const wxString& text)
{
    m_templates.clear();
    CXmlDocument document;
    document.Parse(text);
    CXmlElement* root = &document.m_Root;
    for (CXmlElement* element : root->m_Children)
        if (Named(element, "FORM_TEMPLATE"))
            ReadTemplate(element);
    return !m_templates.empty();
}

// Adds exactly one template per call and has no way to fail: what cannot be decoded leaves its
// member as it was. If a template repeats its preview or code, the last one that decodes is kept.
void CFormTemplateLibrary::ReadTemplate(CXmlElement* element)
{
    SFormTemplate form;
    form.m_strTitle = element->GetAttribute("title");
    form.m_strName = element->GetAttribute("name");
    form.m_strAction = element->GetAttribute("action");
    form.m_strEncodingType = element->GetAttribute("encodingtype");
    form.m_bPost = element->GetAttribute("method") == "POST";
    for (CXmlElement* child : element->m_Children)
    {
        if (Named(child, "FORM_PREVIEW"))
        {
            std::vector<unsigned char> bytes;
            // Empty text decodes successfully to no bytes, hence the second test.
            if (DecodeBase64(Base64Text(child), bytes) && !bytes.empty())
                form.m_preview = std::move(bytes);
        }
        else if (Named(child, "FORM_PROCESSING_CODE"))
        {
            std::vector<unsigned char> bytes;
            if (DecodeBase64(Base64Text(child), bytes) && !bytes.empty())
            {
                // Processing code is UTF-8; other bytes are taken as Latin-1.
                wxString code = wxString::FromUTF8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                // FromUTF8 gives an empty string for invalid input. As bytes is not empty here, an
                // empty result means the bytes are not UTF-8, and Latin-1 has a character for each
                // of them.
                if (code.empty())
                    code = wxString(reinterpret_cast<const char*>(bytes.data()), wxConvISO8859_1, bytes.size());
                if (!code.empty())
                    form.m_strProcessingCode = code;
            }
        }
        else if (Named(child, "FORM_CONTROL") && form.m_arrControls.size() < MaxControls)
        {
            SFormTemplateControl control;
            // CreateControl and the test for COMBOBOX below compare exactly, so the upper case
            // must be made here.
            control.m_strType = child->GetAttribute("type").Upper();
            control.m_strLabel = child->GetAttribute("label");
            control.m_strName = child->GetAttribute("name");
            control.m_strValue = child->GetAttribute("value");
            control.m_bSelected = child->GetAttribute("selected") == "true";
            if (control.m_strType == "COMBOBOX")
            {
                for (CXmlElement* option : child->m_Children)
                {
                    // Tested before each option and not within a country list, so the total can
                    // end somewhat above this number but no longer grows after that.
                    if (control.m_arrItems.size() > 100000)
                        break;
                    // An option with name "Red", value "r" and selected "true" becomes
                    // "Red|r|Yes".
                    if (Named(option, "SELECT_OPTION"))
                        control.m_arrItems.Add(option->GetAttribute("name") + "|" + option->GetAttribute("value") +
                                               "|" + (option->GetAttribute("selected") == "true" ? "Yes" : "No"));
                    else if (Named(option, "SELECT_COUNTRY"))
                        for (const wxString& country : Countries())
                            control.m_arrItems.Add(country + "|" + country + "|No");
                }
            }
            form.m_arrControls.push_back(control);
        }
    }
    m_templates.push_back(std::move(form));
}

// Titles are compared exactly, and the first of several equal ones is found; null means there is
// none. The pointer leads into m_templates, so it must not be kept across another Load or Parse.
const SFormTemplate* CFormTemplateLibrary::Find(const wxString& title) const
{
    for (const SFormTemplate& form : m_templates)
        if (form.m_strTitle == title)
            return &form;
    return nullptr;
}

// Strict decoder: each wrong character or misplaced fill makes it return false with bytes empty,
// so no partial result gets out. Empty text is valid and gives true with no bytes.
bool CFormTemplateLibrary::DecodeBase64(const wxString& text, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    const size_t length = text.length();
    // The length is limited before memory is reserved for the result.
    if (length > MaxBase64Chars || length % 4 != 0)
        return false;
    auto value = [](wxUniChar c) -> int {
        const unsigned v = c.GetValue();
        if (v >= 'A' && v <= 'Z')
            return int(v - 'A');
        if (v >= 'a' && v <= 'z')
            return int(v - 'a' + 26);
        if (v >= '0' && v <= '9')
            return int(v - '0' + 52);
        if (v == '+')
            return 62;
        if (v == '/')
            return 63;
        return -1;
    };
    bytes.reserve(length / 4 * 3);
    for (size_t i = 0; i < length; i += 4)
    {
        int quad[4];
        int padding = 0;
        for (int j = 0; j < 4; ++j)
        {
            const wxUniChar c = text[i + j];
            if (c == '=')
            {
                // Fill characters only at the very end, at most two.
                if (i + 4 != length || j < 2)
                    return bytes.clear(), false;
                ++padding;
                // Fill counts as zero bits in the triple; padding decides below how many bytes are
                // real.
                quad[j] = 0;
                continue;
            }
            // Once fill has begun, the rest of the group must be fill too: "TQ==" is accepted,
            // "TQ=A" is not.
            if (padding)
                return bytes.clear(), false;
            quad[j] = value(c);
            if (quad[j] < 0)
                return bytes.clear(), false;
        }
        // Four values of six bits make 24 bits, or three bytes. "TWFu" has the values 19, 22, 5
        // and 46, which join to 0x4D616E, the text "Man". "TQ==" gives 0x4D0000 with padding 2, so
        // only the first byte is written.
        const unsigned triple = (unsigned(quad[0]) << 18) | (unsigned(quad[1]) << 12) | (unsigned(quad[2]) << 6) |
                                unsigned(quad[3]);
        bytes.push_back(static_cast<unsigned char>(triple >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<unsigned char>((triple >> 8) & 0xFF));
        if (padding < 1)
            bytes.push_back(static_cast<unsigned char>(triple & 0xFF));
    }
    return true;
}

// Finds the size from the header bytes alone, without decoding the picture. Each format is
// recognised by its first bytes, and a length test comes before the fixed offsets are read.
// Unknown or truncated data returns false with both sizes 0.
bool CFormTemplateLibrary::ProbeImageSize(const std::vector<unsigned char>& b, int& width, int& height)
{
    width = height = 0;
    const size_t n = b.size();
    // The highest byte read is 23, the last of the height, hence the minimum of 24.
    if (n >= 24 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
    {
        const unsigned w = Big32(b, 16), h = Big32(b, 20);
        // Larger numbers would not fit the int results.
        if (w > 0x7FFFFFFF || h > 0x7FFFFFFF)
            return false;
        width = int(w);
        height = int(h);
        return true;
    }
    if (n >= 10 && b[0] == 'G' && b[1] == 'I' && b[2] == 'F')
    {
        width = int(Little16(b, 6));
        height = int(Little16(b, 8));
        return true;
    }
    if (n >= 26 && b[0] == 'B' && b[1] == 'M')
    {
        // Each 32-bit number is put together from two little-endian halves. It is signed because a
        // bitmap stored with its top row first carries a negative height.
        const auto w = static_cast<int32_t>(Little16(b, 18) | (Little16(b, 20) << 16));
        const auto h = static_cast<int32_t>(Little16(b, 22) | (Little16(b, 24) << 16));
        width = w < 0 ? -w : w;
        height = h < 0 ? -h : h;
        return true;
    }
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8)
    {
        // A JPEG has no size at a fixed place, so its segments are walked from just behind the
        // start marker until a frame header turns up.
        size_t at = 2;
        while (at + 4 <= n)
        {
            if (b[at] != 0xFF)
                return false;
            const unsigned char marker = b[at + 1];
            // Extra 0xFF bytes may stand before a marker as fill; moving on by one lets the last
            // of them serve as the marker's prefix.
            if (marker == 0xFF)
            {
                ++at;
                continue;
            }
            const unsigned segment = Big16(b, at + 2);
            // The frame headers share this range with three markers of other meaning, 0xC4, 0xC8
            // and 0xCC, which have to be passed over like ordinary segments.
            const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame)
            {
                // The loop only vouches for four bytes, while height and width reach up to at + 8.
                if (at + 9 > n)
                    return false;
                height = int(Big16(b, at + 5));
                width = int(Big16(b, at + 7));
                return true;
            }
            // The length includes its own two bytes, so a smaller one is malformed.
            if (segment < 2)
                return false;
            // The two marker bytes are not part of the length: a segment of 16 at position 2 puts
            // the next marker at 20.
            at += 2 + segment;
        }
    }
    return false;
}

// Built on the first call and then shared, so the reference stays valid between calls and the
// names are converted only once.
const wxArrayString& CFormTemplateLibrary::Countries()
{
    static const wxArrayString countries = [] {
        wxArrayString list;
        for (const char* name : CountryNames)
            list.Add(name);
        return list;
    }();
    return countries;
}
