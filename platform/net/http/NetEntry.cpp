// The entry points of the network library (NetLibrary.h).
#include "platform/net/NetLibrary.h"

namespace {

const znet::NetEntries kEntries{
    &znet::postForm, &znet::postMultipartForm, &znet::httpGet, &znet::httpDownload, &znet::networkReachability,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const znet::NetEntries* ZentaraNetEntry() { return &kEntries; }
