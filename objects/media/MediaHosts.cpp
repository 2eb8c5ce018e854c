/*
 * Keeps one shared set of hosts, built at first use.
 */
#include "objects/media/MediaHosts.h"

SMediaHosts& MediaHosts()
{
    static SMediaHosts hosts;
    return hosts;
}
