/*
 * Turns the description of a Flash movie into HTML, either as a placeholder div with a script that
 * calls SWFObject, or as an object element with an embed element inside. Both forms take the
 * movie's variables apart with SplitFlashVariable: the script form writes them one by one, the
 * other gets them from FlashVarsText as a single query-like string. Values are escaped for the
 * place they go to, as an HTML attribute, a script string or a URL part, so the same text can be
 * treated differently in the two forms. The custom texts around and inside the tag are inserted as
 * they are.
 */
#include "objects/media/FlashMarkup.h"

#include "core/HtmlTextHelpers.h"
#include "objects/media/MediaHosts.h"

namespace
{
const wxString kEnd = wxS("\r\n");

wxString Bool(bool value)
{
    return value ? wxS("true") : wxS("false");
}

wxString Attr(const wxString& text)
{
    return ToSafeAttribute(text);
}
} // namespace

// Works in two passes: the first finds out which separator the entry uses, the second splits and
// removes the escapes. "a\|b|c=d" gives the name "a|b" and the value "c=d"; "a=b=c", having no
// bar, gives "a" and "b=c". Without a separator or with an empty name the result is false, and the
// outputs may then hold partial text. The entry must not be the same string as one of the outputs,
// since they are cleared first.
bool SplitFlashVariable(const wxString& entry, wxString& name, wxString& value)
{
    name.clear();
    value.clear();
    // The dialog's entries join name and value with "|" (a "|" or "\\"
    // inside carries a backslash); the media player's with "=".
    wxUniChar separator = '=';
    for (size_t i = 0; i < entry.length(); ++i)
    {
        // Steps over the character after a backslash, so an escaped bar does not decide the
        // separator. A backslash at the very end just finishes the loop.
        if (entry[i] == '\\')
            ++i;
        else if (entry[i] == '|')
        {
            separator = '|';
            break;
        }
    }
    wxString* into = &name;
    bool split = false;
    for (size_t i = 0; i < entry.length(); ++i)
    {
        const wxUniChar c = entry[i];
        // A backslash counts as an escape only before "=", "|" or another backslash. Elsewhere it
        // is ordinary text, so "C:\dir" keeps it, and the length test keeps a final backslash from
        // reading past the end.
        if (c == '\\' && i + 1 < entry.length() &&
            (entry[i + 1] == '=' || entry[i + 1] == '|' || entry[i + 1] == '\\'))
        {
            *into += entry[++i];
            continue;
        }
        // Only the first separator splits; later ones become part of the value.
        if (!split && c == separator)
        {
            split = true;
            into = &value;
            continue;
        }
        *into += c;
    }
    return split && !name.empty();
}

// Joins the variables as name=value pairs: "a|1", "bad" and "b|2" give "a=1&b=2". Entries that
// cannot be split are skipped. Names and values are encoded one by one, so a "&" or "=" inside
// them does not look like a separator.
wxString FlashVarsText(const wxArrayString& entries)
{
    wxString text;
    for (const wxString& entry : entries)
    {
        wxString name;
        wxString value;
        if (!SplitFlashVariable(entry, name, value))
            continue;
        if (!text.empty())
            text += '&';
        text += URLEncode(name) + '=' + URLEncode(value);
    }
    return text;
}

// With noCustom set, the texts before, inside and after the tag are left out. The inside text
// belongs to the object tag, so the script form does not write it in either case.
wxString FlashMarkup(const SFlashMovie& movie, bool noCustom)
{
    wxString html;
    if (!noCustom)
        html += movie.m_strBeforeTag;
    const wxString id = Attr(movie.m_strId);
    const SMediaHosts& hosts = MediaHosts();
    if (movie.m_bSwfObject)
    {
        // SWFObject replaces the element with this ID by the movie. The picture inside it remains
        // visible where the script does not run or no suitable player is found.
        html += wxS("<div id=\"") + id + wxS("\">");
        if (!movie.m_strImage.empty())
            html += kEnd + wxS("<img src=\"") + Attr(EncodeURL(movie.m_strImage)) +
                    wxS("\" style=\"width:100%;height:100%;\" alt=\"\">") + kEnd;
        html += wxS("</div>") + kEnd;
        html += wxS("<script>") + kEnd;
        html += wxS("   var flashvars = {};") + kEnd;
        html += wxS("   var params = {};") + kEnd;
        for (const wxString& entry : movie.m_arrVariables)
        {
            wxString name;
            wxString value;
            if (SplitFlashVariable(entry, name, value))
                html += wxS("   flashvars[\"") + EscapeJSString(name) + wxS("\"] = \"") + EscapeJSString(value) +
                        wxS("\";") + kEnd;
        }
        // The name is written after a dot, so it has to be a valid script identifier. Variable
        // names come from the user and are therefore written as quoted keys above.
        auto param = [&html](const char* name, const wxString& value) {
            html += wxString(wxS("   params.")) + name + wxS(" = \"") + EscapeJSString(value) + wxS("\";") + kEnd;
        };
        param("quality", movie.m_strQuality);
        param("scale", movie.m_strScale);
        param("wmode", movie.m_strWindowMode);
        param("play", Bool(movie.m_bAutoStart));
        param("loop", Bool(movie.m_bLoop));
        param("menu", Bool(movie.m_bMenu));
        param("allowfullscreen", Bool(movie.m_bFullscreen));
        if (!movie.m_strScriptAccess.empty())
            param("allowscriptaccess", movie.m_strScriptAccess);
        param("salign", "tl");
        wxString version = movie.m_strVersion;
        version.Replace(",", ".");
        // The ID has to name the same element as the div above; it is escaped for a script string
        // here and for an attribute there. The false stands in the place of the express install
        // file, so none is used.
        html += wxS("   swfobject.embedSWF(\"") + EscapeJSString(EncodeURL(movie.m_strMovie)) + wxS("\", \"") +
                EscapeJSString(movie.m_strId) + wxS("\", \"100%\", \"100%\", \"") + EscapeJSString(version) +
                wxS("\", false, flashvars, params);") + kEnd;
        html += wxS("</script>") + kEnd;
    }
    else
    {
        // Already escaped for an attribute, so it is written directly below and not through param,
        // which would escape it a second time. The variables text is still unescaped and gets its
        // escaping where it is used.
        const wxString movieAddress = Attr(EncodeURL(movie.m_strMovie));
        const wxString vars = FlashVarsText(movie.m_arrVariables);
        html += wxS("<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"") + kEnd;
        html += wxS("codebase=\"") +
                Attr(EncodeURL(hosts.m_strScheme + hosts.m_strFlashDownload +
                               wxS("/pub/shockwave/cabs/flash/swflash.cab#version=") + movie.m_strVersion)) +
                wxS("\"");
        html += wxS(" width=\"100%\" height=\"100%\" id=\"") + id + wxS("\"");
        if (!noCustom && !movie.m_strInsideTag.empty())
            html += wxS(" ") + movie.m_strInsideTag;
        html += wxS(">") + kEnd;
        auto param = [&html](const char* name, const wxString& value) {
            html += wxString(wxS("<param name=\"")) + name + wxS("\" value=\"") + Attr(value) + wxS("\">") + kEnd;
        };
        // An empty address would load the page itself into the player.
        if (!movie.m_strMovie.empty())
            html += wxS("<param name=\"movie\" value=\"") + movieAddress + wxS("\">") + kEnd;
        param("quality", movie.m_strQuality);
        param("scale", movie.m_strScale);
        param("wmode", movie.m_strWindowMode);
        param("play", Bool(movie.m_bAutoStart));
        param("loop", Bool(movie.m_bLoop));
        param("menu", Bool(movie.m_bMenu));
        param("allowfullscreen", Bool(movie.m_bFullscreen));
        param("allowscriptaccess", movie.m_strScriptAccess);
        param("sAlign", "tl");
        if (!vars.empty())
            param("FlashVars", vars);
        // The nested embed element serves browsers that do not handle the object's class ID, so it
        // repeats the settings as attributes.
        html += wxS("<embed");
        if (!movie.m_strMovie.empty())
            html += wxS(" src=\"") + movieAddress + wxS("\"");
        html += wxS(" width=\"100%\" height=\"100%\"");
        html += wxS(" quality=\"") + Attr(movie.m_strQuality) + wxS("\" wmode=\"") + Attr(movie.m_strWindowMode) +
                wxS("\" loop=\"") + Bool(movie.m_bLoop) + wxS("\" play=\"") + Bool(movie.m_bAutoStart) +
                wxS("\" menu=\"") + Bool(movie.m_bMenu) + wxS("\" allowfullscreen=\"") + Bool(movie.m_bFullscreen) +
                wxS("\" allowscriptaccess=\"") + Attr(movie.m_strScriptAccess) + wxS("\" scale=\"") +
                Attr(movie.m_strScale);
        // The scale attribute above is still open at this point. Both this piece and the next
        // begin with the quote that closes the value before them, so the markup stays balanced
        // with or without variables.
        if (!vars.empty())
            html += wxS("\" flashvars=\"") + Attr(vars);
        html += wxS("\" type=\"application/x-shockwave-flash\" pluginspage=\"") +
                Attr(hosts.m_strScheme + hosts.m_strFlashPlayerPage + wxS("/go/getflash")) + wxS("\">") + kEnd;
        html += wxS("</embed>") + kEnd;
        html += wxS("</object>") + kEnd;
    }
    if (!noCustom)
        html += movie.m_strAfterTag;
    return html;
}
