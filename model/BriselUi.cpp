/*
 * Keeps one unowned pointer that Install replaces and Get returns.
 */
#include "model/BriselUi.h"

namespace
{
CBriselUi* g_ui = nullptr;
}

CBriselUi* CBriselUi::Get()
{
    return g_ui;
}

void CBriselUi::Install(CBriselUi* ui)
{
    g_ui = ui;
}
