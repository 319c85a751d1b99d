#include "engine/net/WebRequest.h"
#include "engine/types/Describer.h"

namespace Engine {

void DescribeNetTypes(Types& types) {
    // Scripts read the requests that native code hands them, and make none.
    types.Class<WebRequest, Operation>("Engine.WebRequest")
        .Property<&WebRequest::GetUrl>("url")
        .Property<&WebRequest::GetStatus>("status")
        .Property<&WebRequest::GetBody>("body")
        .Property<&WebRequest::GetText>("text")
        .Property<&WebRequest::GetError>("error");
}

}  // namespace Engine
