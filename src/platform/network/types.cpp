#include "engine/types/Describer.h"
#include "platform/network/NetworkManager.h"

using namespace Engine;
using Velmor::Manager::BaseManager;
using Velmor::Manager::NetworkManager;

void DescribeNetworkTypes(Types& types) {
    types.Class<NetworkManager::Client>("SDK.Scripts.Network.TCPClict").Unlisted();

    types.Class<NetworkManager, BaseManager>("Velmor.Manager.NetworkManager")
        .Constructor<>()
        .Method<&NetworkManager::GetAddr>("GetAddr")
        .Method<&NetworkManager::SetAddrAndPort>("SetAddrAndPort")
        .Method<&NetworkManager::Connect>("Connect", nullptr)
        .Method<[](NetworkManager& self, int command, const std::optional<std::string>& body) {
            self.SendData(command, body);
        }>("SendData")
        .Method<&NetworkManager::Close>("Close")
        .Method<&NetworkManager::GetCurNetState>("GetCurNetState")
        .Method<&NetworkManager::GetServerType>("GetServerType")
        .Property<&NetworkManager::GetClient>("mClient");
}
