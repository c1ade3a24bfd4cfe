// Which failures may pass if the same request is tried again later.
#pragma once

// 408 Request Timeout, 429 Too Many Requests, 500, 502, 503 and 504: the server or one on the way
// was busy or broken for a while. Every other status, 4xx above all, would only be answered again.
bool isPassingStatus(int status);
