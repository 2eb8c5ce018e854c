// Toolkit headers compiled once for the whole library (and, through
// tests/common/TestPrecompiled.h, for every test source). Besides the basic
// types, they are the headers that most batches of the unity build read
// anyway: the document framework that model/BriselDoc.h brings into most
// sources, windows, dialogs and their controls, the property grid of the
// inspector rows, the rich-text buffer and the docking frame. Reading them
// from here instead of once per batch takes a fifth off a test batch and a
// tenth off a clean build.
#pragma once

#include <wx/wxprec.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/colour.h>
#include <wx/stream.h>
#include <wx/mstream.h>
#include <wx/filename.h>
#include <wx/datetime.h>
#include <wx/tokenzr.h>
#include <wx/image.h>
#include <wx/bitmap.h>
#include <wx/dc.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/event.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/valgen.h>
#include <wx/window.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/property.h>
#include <wx/richtext/richtextbuffer.h>
#include <wx/aui/aui.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>
