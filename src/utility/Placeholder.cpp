// WIRE(progress): placeholder so that the target has a source; delete once the rules have one.
