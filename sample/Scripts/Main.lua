Main = {}

function Main.Initialize(done) done() end
function Main.OnInitOK() end
function Main.OnUpdate() end
function Main.OnLateUpdate() end
