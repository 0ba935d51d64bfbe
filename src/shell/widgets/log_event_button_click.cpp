/*
 * Hooks into the click event of the button on the same node and passes each click to the analytics
 * service.
 */
#include "shell/widgets/log_event_button_click.h"

#include "data/ports/analytics_port.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "shell/widgets/m_button.h"

namespace shell {

void LogEventButtonClick::OnCreated() {
  // Looked up once, so the button must be added before this component.
  if (MButton* button = Object().GetComponent<MButton>())
    button->onClick.AddListener(this, &LogEventButtonClick::Send);
  else
    engine::Log::Error("LogEventButtonClick without a button on " + Object().Path());
}

void LogEventButtonClick::Send() const { engine::Service<data::AnalyticsPort>().ButtonClick(eventType_, position_); }

}  // namespace shell
